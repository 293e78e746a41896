# The Effect menu, a submenu of the Object menu: one item a canned effect, reached through the
# synthetic commands of its items, then the Customize item.
'MENU' 142 { title "Effect" }

# The contextual menus of the project window's canvas, which the pointer tool opens: the menu of
# the selected site (3110), and the document's menu of a project (3120), of a calendar (3121)
# and of a project of four faces (3122). Each 'Mcmd' gives its items' commands (a 16-bit count,
# then a 32-bit command per item, 0 for a divider); each 'hSeq' begins with the help topic of
# its menu.
'MENU' 3110 {
    title "Object"
    item "Cut"
    item "Copy"
    item "Paste"
    item "Clear"
    item "-" disabled
    item "Duplicate"
    item "Hide"
    item "-" disabled
    item "Bring to Front"
    item "Send to Back"
    item "-" disabled
    item "Customize…"
}
'Mcmd' 3110 {
    $"000C 0000 000C 0000 000D 0000 000E 0000 000F 0000 0000 0000 04D0 0000 0BCD 0000 0000"
    $"0000 0C81 0000 0C82 0000 0000 0000 0DAD"
}
'hSeq' 3110 { $"0C26" }

'MENU' 3120 {
    title "Document"
    item "Paste"
    item "Select All"
    item "-" disabled
    item "Zoom In"
    item "Zoom Out"
    item "Zoom to Fit"
    item "-" disabled
    item "Show Rulers"
    item "Snap to Grid"
}
'Mcmd' 3120 {
    $"0009 0000 000E 0000 0010 0000 0000 0000 0BC3 0000 0BC4 0000 0BB9 0000 0000 0000 0BD8"
    $"0000 0BD0"
}
'hSeq' 3120 { $"0C30" }

'MENU' 3121 {
    title "Calendar"
    item "Paste"
    item "Select All"
    item "-" disabled
    item "Change Calendar Date…"
    item "Select All Date Numbers"
    item "-" disabled
    item "Zoom In"
    item "Zoom Out"
    item "Zoom to Fit"
}
'Mcmd' 3121 {
    $"0009 0000 000E 0000 0010 0000 0000 0000 04D3 0000 04CA 0000 0000 0000 0BC3 0000 0BC4"
    $"0000 0BB9"
}
'hSeq' 3121 { $"0C31" }

'MENU' 3122 {
    title "Faces"
    item "Paste"
    item "Select All"
    item "-" disabled
    item "Front"
    item "Inside Back"
    item "Inside Front"
    item "Back"
    item "-" disabled
    item "Zoom In"
    item "Zoom Out"
    item "Zoom to Fit"
}
'Mcmd' 3122 {
    $"000B 0000 000E 0000 0010 0000 0000 0000 0BF5 0000 0BF6 0000 0BF7 0000 0BF8 0000 0000"
    $"0000 0BC3 0000 0BC4 0000 0BB9"
}
'hSeq' 3122 { $"0C32" }

# Launch Photo Editor: the touch-up's redo and undo texts. A resource 'PhEd' 1133 holding the
# id of a desktop entry (e.g. "org.example.ImageEditor.desktop") would name the editor used for
# every picture while that application is installed; without one the desktop's default
# application of each picture's type is.
'STR#' 1133 "Launch Photo Editor" {
    "Redo Edit Picture"
    "Undo Edit Picture"
}

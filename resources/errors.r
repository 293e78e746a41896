# The error alert of the application's start-up: 'ALRT' 1060 shows the text of the failure as
# ^0. Its error-text table 'ERR#' 1060 gives, for each error code it lists, the string list and
# index of the text; a code it does not list is shown as its number.

'ALRT' 1060 "Error" {
    rect 80 100 210 460 items 1060 stages $"5555" position 0
}
'DITL' 1060 {
    button 100 270 120 350 "OK"
    static 10 70 90 350 "^0"
}

'ERR#' 1060 {
    -108 1060 1     # memFullErr
    -34 1060 2      # dskFulErr
    -43 1060 3      # fnfErr
    -36 1060 4      # ioErr
    -39 1060 5      # eofErr
    -54 1060 6      # permErr
    -61 1060 6      # wrPermErr
    -49 1060 7      # opWrErr
    -192 1060 8     # resNotFound
    -1 1060 9       # the program's failure of unknown kind
}

'STR#' 1060 "Error texts" {
    "There is not enough memory to continue. Quit other programs and try again.",
    "The disk is full. Make room on it and try again.",
    "A file that is needed could not be found.",
    "A file could not be read or written because of a disk error.",
    "A file ended before all of it could be read; it may be damaged.",
    "A file could not be opened because you do not have permission to use it.",
    "A file is already open in another program.",
    "A resource that is needed is missing. Install the program again.",
    "An unexpected error occurred."
}

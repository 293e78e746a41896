# The alert that reports a failed command (the application's exception handler): ^0 the
# command's name, ^1 the message of the error, ^2 its number, ^3 more about it (empty so far).
'ALRT' 1030 "Command failed" {
    rect 80 100 210 460 items 1030 stages $"5555" position 0
}
'DITL' 1030 {
    button 100 270 120 350 "OK"
    static 10 70 40 350 "The command \"^0\" could not be completed."
    static 45 70 80 350 "^1"
    static 82 70 98 260 "Error ^2 ^3"
}
# The handler's own operation name, the message of an error that has none of its own and the
# message of an error that means the memory ran out.
'STR#' 1030 "Command failed" {
    "the operation"
    "An unexpected error occurred."
    "There is not enough memory. Close some windows or documents and try again."
}

#pragma once
// Registers every pane and attachment class that layouts may name, under its class id: the
// framework's control classes, then its pane and attachment classes, then the program's own.
// The program's come last so that a class of the program that takes a framework class's id
// replaces it.

void SRegisterPPClasses();

// Prints the application's title, as the layout gives the window's caption, on a line of its own:
// the build writes it into the page's <title> and its manifest's name, so that the page's files
// carry no copy of it.
#include <cstdio>

#include "ui/Unit1.h"

int main() { return std::puts(Form1Layout.Caption.c_str()) < 0 ? 1 : 0; }

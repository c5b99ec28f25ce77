// Calvora's entry point: hands over to the shell's start-up.
#include "shell/startup.h"

int main(int argc, char** argv) { return calvora::RunApplication(argc, argv); }

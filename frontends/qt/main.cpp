/*
 * Passes the command line on and returns the result as exit status.
 */
#include "frontends/qt/startup.h"

int main(int argc, char** argv) {
    return brelquin::runQtProgram(argc, argv);
}

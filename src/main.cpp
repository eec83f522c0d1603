/*
 * Hands the command line to run() and returns its result as the exit code.
 */
#include "app/Application.h"

int main(int argc, char** argv)
{
    return vz::app::run(argc, argv);
}

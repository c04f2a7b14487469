#ifndef MAIN_OPTIONS_H
#define MAIN_OPTIONS_H

// Start-up banner on standard output.
void PrintGreeting();
// Called where an option asks for help or lacks its value; prints nothing.
void PrintHelp();
// Applies the command line to agentConnection, agent and behavior.
void ReadOptions(int argc, char** argv);

#endif

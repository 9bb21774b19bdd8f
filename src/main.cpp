// The executable of the submission tool. Its main window is not built yet: until then the program
// starts its services, says so and ends.
#include <iostream>

int main(int argc, char** argv)
{
    std::cout << "MOR : les bibliothèques sont construites ; la fenêtre principale de l'application "
                 "n'est pas encore construite.\n";
    return 0;
}

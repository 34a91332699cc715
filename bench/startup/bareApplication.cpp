// The anchor of the start-up to the end of the check run: a program linked
// with the shared libraries of the program it is compared with (and nothing
// more) that only makes its QApplication and ends, as a program that does
// nothing of its own starts.
#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    return 0;
}

// The anchor of the start-up benchmark: a program linked with the same
// libraries as the programs that only makes its QApplication and ends, as a
// program that does nothing of its own starts.
#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    return 0;
}

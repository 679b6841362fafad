// Entry of the beam deflection calculator.
#include <QApplication>
#include <QMessageBox>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMessageBox::information(nullptr, QStringLiteral("Beam deflection"),
                             QStringLiteral("The calculation is built; the window is not there yet."));
    return 0;
}

// Prints the families the toolkit draws in, one a line: its default font's,
// then that of a family the tests' fonts do not hold.
#include <QFontInfo>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    std::printf("%s\n%s\n", qPrintable(QFontInfo(QGuiApplication::font()).family()),
                qPrintable(QFontInfo(QFont(QStringLiteral("No Such Family"))).family()));
    return 0;
}

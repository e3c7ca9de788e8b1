#include <QApplication>
#include <QTemporaryFile>

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    // Without a display, the windows appear on one screen of the smallest size that they are made for. The file is
    // read by a rerun of a test as another user, too.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    QTemporaryFile screens;
    if ((platform.isEmpty() || platform == "offscreen") && screens.open()) {
        screens.write(R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": 1366, "height": 768}]})");
        screens.close();
        screens.setPermissions(screens.permissions() | QFileDevice::ReadOther);
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens.fileName()));
    }
    const QApplication application{argc, argv};
    return RUN_ALL_TESTS();
}

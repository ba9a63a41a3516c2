/*
 * Starts the tool and enters the event loop only when start() answers Running; otherwise start()'s
 * value is the exit code.
 */
#include "ecuinfotool.h"

int main(int argc, char *argv[])
{
    EcuInfo tool{argc, argv};
    const int setUp = tool.start();
    if (setUp != EcuInfo::Running)
        return setUp;
    return tool.exec();
}

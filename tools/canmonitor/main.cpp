/*
 * Enters the event loop only after a successful set-up; otherwise exits with its code.
 */
#include "canmonitortool.h"

int main(int argc, char *argv[])
{
    CanMonitorTool tool{argc, argv};
    const int setUp = tool.start();
    if (setUp != CanMonitorTool::Running)
        return setUp;
    return tool.exec();
}

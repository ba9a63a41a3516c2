# The one list of what the build, the program and the tests need from Debian.
# Sourced by setup.sh; add a package here when code starts to use it.

VALKORN_APT_PACKAGES=(
    # build
    ca-certificates git cmake ninja-build g++ pkg-config ccache
    # Qt 5.15
    qtbase5-dev qtbase5-dev-tools qtbase5-private-dev qtdeclarative5-dev qtdeclarative5-dev-tools
    qttools5-dev qttools5-dev-tools qtconnectivity5-dev libqt5serialport5-dev
    qtpositioning5-dev qtlocation5-dev libqt5networkauth5-dev libqt5opengl5-dev
    libqt5sql5-sqlite
    qml-module-qtquick2 qml-module-qtquick-window2 qml-module-qtquick-layouts
    qml-module-qtqml-models2 qml-module-qtgraphicaleffects qml-module-qttest qml-module-qtqml
    # engine of the local databases
    libsqlite3-dev sqlite3
    # running the GUI and its tests headless (Mesa renders Qt Quick under Xvfb)
    xvfb xauth libgl1-mesa-dri
    # test fixtures and independent checks
    python3 libxml2-utils
    # the QML engine's script stack for crash reports
    qtdeclarative5-private-dev
    # npm packages of the tests (the storage emulator Azurite, see setup.sh)
    nodejs npm
)

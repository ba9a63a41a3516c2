# The one list of what the build, the program and the tests need from Debian.
# Sourced by setup.sh; add a package here when code starts to use it.

VALKORN_APT_PACKAGES=(
    # build
    ca-certificates git cmake ninja-build g++ pkg-config ccache
    # LLVM's linker: links the tree in a third of the time of binutils' default one
    lld
    # Qt 5.15
    qtbase5-dev qtbase5-dev-tools qtbase5-private-dev qtdeclarative5-dev qtdeclarative5-dev-tools
    qtdeclarative5-private-dev
    qttools5-dev qttools5-dev-tools qtconnectivity5-dev libqt5serialport5-dev
    qtpositioning5-dev qtlocation5-dev libqt5networkauth5-dev libqt5opengl5-dev
    libqt5sql5-sqlite
    qml-module-qtquick2 qml-module-qtquick-window2 qml-module-qtquick-layouts
    qml-module-qtqml-models2 qml-module-qtgraphicaleffects qml-module-qttest qml-module-qtqml
    qml-module-qtpositioning
    # the partner map (tests draw it with Qt's offline "itemsoverlay" plug-in of qtlocation5-dev)
    qml-module-qtlocation
    # Qt's own catalogues, so that Qt's texts follow the chosen language
    qttranslations5-l10n
    # engine of the local databases, and libcrypto's ChaCha20 and Poly1305 under its page codec
    libsqlite3-dev sqlite3 libssl-dev
    # the document host's system-call filter: no socket, no program, no file written
    libseccomp-dev
    # running the GUI and its tests headless (Mesa renders Qt Quick under Xvfb)
    xvfb xauth libgl1-mesa-dri
    # frameless windows dragged on a private X server, with and without a window manager
    fluxbox xdotool
    # test fixtures and independent checks (tshark and text2pcap decode captured CAN frames;
    # crcmod: the STM32 checksum of the simulated unit; lrzsz's rb receives the flashing
    # tool's YMODEM blocks and srec_cat computes the STM32 CRC-32 apart from ours)
    python3 libxml2-utils tshark python3-crcmod lrzsz
    # the certificate of the run command's local web service, made for each run
    openssl
    # firmware HEX files made by srec_cat and objcopy (binutils comes with g++), read back
    # by srec_info and python3-intelhex
    srecord python3-intelhex
    # an independent STM32 serial-bootloader client that checks the simulated Orvo2 bootloader
    stm32flash
    # canmatrix: an independent CAN database decoder, and its J1939 database, for the truck decoders
    python3-canmatrix
    # python-can: an independent reader of the CAN trace files (PCAN trace layout)
    python3-can
    # a network namespace with nothing but loopback for the loopback-only test (unshare, ip)
    util-linux iproute2
    # fuzz targets (libFuzzer with its sanitizer runtimes); clang 16, as std::source_location
    # needs a compiler builtin that clang 14 lacks
    clang-16 libclang-rt-16-dev
    # building the own dingbat font and the fill of the icon font's regular face
    python3-fonttools python3-booleanoperations
    # our own pictures, kept as SVG drawings and rendered to PNG at build time; Graphviz draws
    # the libraries' picture of docs/architecture.md (scripts/architecture.py)
    librsvg2-bin graphviz
    # Qt's SVG image plug-in, through which the views draw the Orvo3 function icons
    libqt5svg5
    # the sign-in's tokens in the system's secret store (libsecret)
    qt5keychain-dev
    # a secret service on a private session bus for the sign-in tests, and an independent reader
    gnome-keyring dbus-daemon libsecret-tools
)

# Installed before the list above, so that apt takes them where a package of the list accepts
# either of two: python3-fonttools wants python3-scipy (with OpenBLAS and gfortran) or the
# small python3-munkres.
VALKORN_APT_LIGHT_ALTERNATIVES=(python3-munkres)

# Node and its package manager fetch the fonts below. Installed from Debian only when no
# npm is on the machine: a Node from elsewhere brings its own npm, which Debian's conflicts with.
VALKORN_NODE_PACKAGES=(nodejs npm)

# Fonts compiled into the resources, from the npm registry (Debian has neither Font
# Awesome 6 nor Roboto Mono). setup.sh installs them into external/fonts; each package
# keeps its licence files beside the fonts.
VALKORN_NPM_PACKAGES=(
    @fortawesome/fontawesome-free@6.7.2
    @expo-google-fonts/roboto@0.4.3
    @expo-google-fonts/open-sans@0.4.2
    @expo-google-fonts/roboto-mono@0.4.2
)

# The blob storage emulator that the cloud library's tests run against, from the npm
# registry; setup.sh installs it into external/node. 3.35.0 is the last release for Node
# 10 and later: from 3.36.0 on Azurite wants Node 21 or 22, newer than Debian 12's Node 18.
VALKORN_AZURITE_PACKAGE=azurite@3.35.0

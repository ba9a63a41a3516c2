import QtQml 2.15

// The general parameters of the connected unit; the parameter views fill them in.
QtObject {
}

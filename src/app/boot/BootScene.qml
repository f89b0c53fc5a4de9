import QtQuick
import Tessivar.App

Boot {}

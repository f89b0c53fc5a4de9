import Tessivar.Ui

// Opens a player's list of played cards.
IconButton {
    sprite: "Icons/card-discard"
}

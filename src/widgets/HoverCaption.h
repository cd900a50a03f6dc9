#pragma once

class QAbstractButton;

// Turns a button's caption red while the mouse is over it, through its palette (style sheets
// would make every widget's polish slower). The disabled colours stay: a button disabled under
// the mouse stays grey.
void RedCaptionOnHover(QAbstractButton* button);

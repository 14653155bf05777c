#pragma once

class KLiteButton;

/// Makes the button's text its tool tip when that text does not fit. Otherwise the tool tip stays as it is.
void setElidedTextTooltip(KLiteButton *button);

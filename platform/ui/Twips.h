#pragma once
// Window geometry is given in twips (1440 to the inch); the screen's logical resolution
// converts it to pixels. Without a screen (headless runs) 15 twips make a pixel.
namespace twips {

int TwipsPerPixelX();
int TwipsPerPixelY();
int ToPixelsX(int twips);
int ToPixelsY(int twips);
int FromPixelsX(int pixels);
int FromPixelsY(int pixels);

}  // namespace twips

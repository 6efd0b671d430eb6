/*
 * Flips one flag per tap and makes the sound, flame and glass follow it.
 */
#include "numbers/shest.h"

using namespace eng;

void Shest_Lampa::NajaliNaLampu() {
    vklyuchen = !vklyuchen;
    if (vklyuchen && aus) aus->Play();
    if (ogon) ogon->SetActive(vklyuchen);
    if (steklo) steklo->color = vklyuchen ? vklyuchenColor : otklyuchenColor;
}

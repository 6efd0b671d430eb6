// Every sound the generator can make.
#pragma once

#include "dsp.h"

dsp::Buffer make_pop();
dsp::Buffer make_click();
dsp::Buffer make_magic();
dsp::Buffer make_applause();
dsp::Buffer make_burst();
dsp::Buffer make_bus_engine();  // loops
dsp::Buffer make_thunder();
dsp::Buffer make_rain();  // loops
dsp::Buffer make_door();
dsp::Buffer make_grunt();
dsp::Buffer make_yee();
dsp::Buffer make_boing();
dsp::Buffer make_snap();

dsp::Buffer make_main_theme();    // loops
dsp::Buffer make_winter_theme();  // loops

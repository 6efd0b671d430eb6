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
dsp::Buffer make_chime();    // a copybook stroke traced
dsp::Buffer make_boop();     // the finger left the stroke
dsp::Buffer make_fanfare();  // a copybook digit finished
dsp::Buffer make_paint();  // a region takes its colour

// The number scenes (numbers_sfx.cpp).
dsp::Buffer make_boing();
dsp::Buffer make_tanec();
dsp::Buffer make_caw();
dsp::Buffer make_wings();
dsp::Buffer make_chuchelo();
dsp::Buffer make_meee();
dsp::Buffer make_fanfara2();
dsp::Buffer make_fanfara3();

// The menu's animals (glavnaya_sfx.cpp).
dsp::Buffer make_growl();
dsp::Buffer make_hoot();
dsp::Buffer make_sniff();
dsp::Buffer make_chirp();
dsp::Buffer make_bonk();
dsp::Buffer make_yip();

dsp::Buffer make_main_theme();    // loops
dsp::Buffer make_winter_theme();  // loops

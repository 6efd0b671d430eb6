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
dsp::Buffer make_snap();   // a puzzle piece falls into its place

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

// The number scenes four to six (numbers456_sfx.cpp).
dsp::Buffer make_nota1();
dsp::Buffer make_nota2();
dsp::Buffer make_nota3();
dsp::Buffer make_nota4();
dsp::Buffer make_kva();
dsp::Buffer make_komar();
dsp::Buffer make_cip();
dsp::Buffer make_kudah();
dsp::Buffer make_tyav();
dsp::Buffer make_pisk();
dsp::Buffer make_lampa();
dsp::Buffer make_fanfara4();
dsp::Buffer make_fanfara5();
dsp::Buffer make_fanfara6();

// Number scenes seven to ten (sem_desat_sfx.cpp).
dsp::Buffer make_babochka();
dsp::Buffer make_ej_privet();
dsp::Buffer make_ej();
dsp::Buffer make_dush();
dsp::Buffer make_enot_ura();
dsp::Buffer make_ptichki();
dsp::Buffer make_puzyri();
dsp::Buffer make_jujjanie();
dsp::Buffer make_med();
dsp::Buffer make_medved();
dsp::Buffer make_medved_ura();
dsp::Buffer make_fanfara7();
dsp::Buffer make_fanfara8();
dsp::Buffer make_fanfara9();
dsp::Buffer make_fanfara10();

dsp::Buffer make_main_theme();    // loops
dsp::Buffer make_winter_theme();  // loops

# Game content made at build time: voice clips, sound effects, music,
# pictures and the font, all under ${CMAKE_BINARY_DIR}/assets/.
#
#   assets/phrases/<lang>.tsv       phrase tables (copied)
#   assets/voice/<lang>/<key>.opus  one clip per phrase with speech ("/" in a key becomes "__"),
#                                   committed with its manifest and copied
#   assets/sfx/<name>.opus          sound effects
#   assets/music/<name>.opus        looping music
#
# Clips are Ogg Opus, mono: voices at 24 kbit/s, sound effects and music at 48 kbit/s.
#   assets/art/<sprite>.svg         pictures (NOTICE.txt and LICENSE.txt: the icon set's licence)
#   assets/fonts/main.ttf           the font
#
# Target `content` (ALL) makes it all; test `content_assets` checks it.
include_guard(GLOBAL)

if(NOT DEFINED SCHITALKA_SOURCE_DIR)
    set(SCHITALKA_SOURCE_DIR "${CMAKE_SOURCE_DIR}")
endif()

set(CONTENT_ASSETS_DIR "${CMAKE_BINARY_DIR}/assets")
set(CONTENT_WORK_DIR "${CMAKE_BINARY_DIR}/content-work")
set(_content_src "${SCHITALKA_SOURCE_DIR}")

# ---- tools ------------------------------------------------------------------

function(content_require_program var program package)
    find_program(${var} NAMES ${program})
    if(NOT ${var})
        message(FATAL_ERROR "${program} not found: apt-get install ${package}")
    endif()
endfunction()

content_require_program(CONTENT_BASH bash bash)
content_require_program(CONTENT_ESPEAK espeak-ng espeak-ng)
content_require_program(CONTENT_SOX sox sox)
content_require_program(CONTENT_SOXI soxi sox)
content_require_program(CONTENT_OPUSENC opusenc opus-tools)
content_require_program(CONTENT_OPUSDEC opusdec opus-tools)
content_require_program(CONTENT_OPUSINFO opusinfo opus-tools)
content_require_program(CONTENT_NODE node nodejs)
content_require_program(CONTENT_NPM npm npm)
content_require_program(CONTENT_PERL perl perl)

find_file(CONTENT_FONT NAMES Andika-Bold.ttf
    PATHS /usr/share/fonts/truetype/andika /usr/share/fonts/truetype/sil-andika
    DOC "Font copied to assets/fonts/main.ttf" NO_CMAKE_FIND_ROOT_PATH)
if(NOT CONTENT_FONT)
    message(FATAL_ERROR "font Andika-Bold.ttf not found: apt-get install fonts-sil-andika")
endif()

cmake_host_system_information(RESULT _content_jobs QUERY NUMBER_OF_LOGICAL_CORES)
if(NOT _content_jobs OR _content_jobs LESS 1)
    set(_content_jobs 4)
endif()

set(_content_outputs "")

# ---- phrase tables and voices -----------------------------------------------

set(_phrases_dir "${_content_src}/assets/phrases")
file(GLOB _phrase_tables CONFIGURE_DEPENDS "${_phrases_dir}/*.tsv")
if(NOT _phrase_tables)
    message(FATAL_ERROR "no phrase tables in ${_phrases_dir}")
endif()

foreach(_table IN LISTS _phrase_tables)
    get_filename_component(_name "${_table}" NAME)
    set(_copy "${CONTENT_ASSETS_DIR}/phrases/${_name}")
    add_custom_command(OUTPUT "${_copy}"
        COMMAND "${CMAKE_COMMAND}" -E make_directory "${CONTENT_ASSETS_DIR}/phrases"
        COMMAND "${CMAKE_COMMAND}" -E copy "${_table}" "${_copy}"
        DEPENDS "${_table}"
        COMMENT "Copying phrases/${_name}"
        VERBATIM)
    list(APPEND _content_outputs "${_copy}")
endforeach()

# The voice clips are committed (tools/voices/regenerate makes them): copied as they are.
set(_voice_src "${_content_src}/assets/voice")
file(GLOB _voice_files CONFIGURE_DEPENDS "${_voice_src}/*/*.opus" "${_voice_src}/*/manifest.tsv")
set(_voice_stamp "${CONTENT_WORK_DIR}/voices.stamp")
add_custom_command(OUTPUT "${_voice_stamp}"
    # A fresh copy: no clip of a removed phrase stays behind.
    COMMAND "${CMAKE_COMMAND}" -E rm -rf "${CONTENT_ASSETS_DIR}/voice"
    COMMAND "${CMAKE_COMMAND}" -E copy_directory "${_voice_src}" "${CONTENT_ASSETS_DIR}/voice"
    COMMAND "${CMAKE_COMMAND}" -E touch "${_voice_stamp}"
    DEPENDS ${_voice_files} "${_voice_src}/NOTICE"
    COMMENT "Copying voice clips"
    VERBATIM)
list(APPEND _content_outputs "${_voice_stamp}")

# ---- sound effects and music ------------------------------------------------

set(_synth_dir "${_content_src}/tools/synth")
file(GLOB _synth_sources CONFIGURE_DEPENDS "${_synth_dir}/*.cpp")
set(_synth_headers "${_synth_dir}/dsp.h" "${_synth_dir}/instruments.h" "${_synth_dir}/sounds.h")
# Every sound is declared once, where it is made, by a line
#   SOUND(name, sfx|music, min_s, max_s, once|loop) {
# which gives the clips to make and, in sounds.tsv, what the content check expects of each.
set(CONTENT_SFX "")
set(CONTENT_MUSIC "")
set(_sound_table "")
foreach(_src IN LISTS _synth_sources)
    file(STRINGS "${_src}" _decls REGEX "^SOUND\\(")
    foreach(_decl IN LISTS _decls)
        if(NOT _decl MATCHES "^SOUND\\( *([a-z0-9_]+), *(sfx|music), *([0-9.]+), *([0-9.]+), *(once|loop) *\\)")
            message(FATAL_ERROR "${_src}: cannot read the sound declaration: ${_decl}")
        endif()
        set(_name "${CMAKE_MATCH_1}")
        if(_name IN_LIST CONTENT_SFX OR _name IN_LIST CONTENT_MUSIC)
            message(FATAL_ERROR "${_src}: sound ${_name} is declared twice")
        endif()
        if(CMAKE_MATCH_2 STREQUAL "music")
            list(APPEND CONTENT_MUSIC "${_name}")
        else()
            list(APPEND CONTENT_SFX "${_name}")
        endif()
        string(APPEND _sound_table "${CMAKE_MATCH_2}\t${_name}\t${CMAKE_MATCH_3}\t${CMAKE_MATCH_4}\t${CMAKE_MATCH_5}\n")
    endforeach()
endforeach()
if(NOT CONTENT_SFX OR NOT CONTENT_MUSIC)
    message(FATAL_ERROR "no sounds declared in ${_synth_dir}")
endif()
set(CONTENT_SOUND_TABLE "${CONTENT_WORK_DIR}/sounds.tsv")
file(WRITE "${CONTENT_SOUND_TABLE}.new" "${_sound_table}")
file(COPY_FILE "${CONTENT_SOUND_TABLE}.new" "${CONTENT_SOUND_TABLE}" ONLY_IF_DIFFERENT)
file(REMOVE "${CONTENT_SOUND_TABLE}.new")

if(CMAKE_CROSSCOMPILING)
    # The generator runs on the build machine: build it with the host compiler.
    find_program(CONTENT_HOST_CXX NAMES c++ g++ clang++ NO_CMAKE_FIND_ROOT_PATH)
    if(NOT CONTENT_HOST_CXX)
        message(FATAL_ERROR "host C++ compiler not found: apt-get install g++")
    endif()
    set(_synth_exe "${CONTENT_WORK_DIR}/schitalka_synth")
    add_custom_command(OUTPUT "${_synth_exe}"
        COMMAND "${CMAKE_COMMAND}" -E make_directory "${CONTENT_WORK_DIR}"
        COMMAND "${CONTENT_HOST_CXX}" -std=c++20 -O2 -Wall -Wextra -pthread -o "${_synth_exe}" ${_synth_sources}
        DEPENDS ${_synth_sources} ${_synth_headers}
        COMMENT "Building the sound generator for the build machine"
        VERBATIM)
    set(_synth_run "${_synth_exe}")
    set(_synth_dep "${_synth_exe}")
else()
    find_package(Threads REQUIRED)
    add_executable(schitalka_synth ${_synth_sources} ${_synth_headers})
    target_compile_features(schitalka_synth PRIVATE cxx_std_20)
    if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
        # Always optimised: a debug build would otherwise wait for it.
        target_compile_options(schitalka_synth PRIVATE -Wall -Wextra -O2)
    endif()
    target_link_libraries(schitalka_synth PRIVATE Threads::Threads)
    set_target_properties(schitalka_synth PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CONTENT_WORK_DIR}")
    set(_synth_run "$<TARGET_FILE:schitalka_synth>")
    set(_synth_dep schitalka_synth)
endif()

# The generator writes WAV files to the work folder; each becomes an Opus clip.
set(CONTENT_SOUND_BITRATE 48)
set(_sound_wavs "")
set(_sound_files "")
foreach(_entry IN LISTS CONTENT_SFX CONTENT_MUSIC)
    if(_entry IN_LIST CONTENT_SFX)
        set(_dir sfx)
    else()
        set(_dir music)
    endif()
    set(_wav "${CONTENT_WORK_DIR}/sound/${_dir}/${_entry}.wav")
    set(_opus "${CONTENT_ASSETS_DIR}/${_dir}/${_entry}.opus")
    list(APPEND _sound_wavs "${_wav}")
    add_custom_command(OUTPUT "${_opus}"
        COMMAND "${CMAKE_COMMAND}" -E make_directory "${CONTENT_ASSETS_DIR}/${_dir}"
        COMMAND "${CONTENT_OPUSENC}" --quiet --bitrate ${CONTENT_SOUND_BITRATE} "${_wav}" "${_opus}"
        # A WAV of an older build would only take room.
        COMMAND "${CMAKE_COMMAND}" -E rm -f "${CONTENT_ASSETS_DIR}/${_dir}/${_entry}.wav"
        DEPENDS "${_wav}"
        COMMENT "Encoding ${_dir}/${_entry}.opus"
        VERBATIM)
    list(APPEND _sound_files "${_opus}")
endforeach()
add_custom_command(OUTPUT ${_sound_wavs}
    COMMAND "${_synth_run}" "${CONTENT_WORK_DIR}/sound"
    DEPENDS ${_synth_dep}
    COMMENT "Generating sound effects and music"
    VERBATIM)
list(APPEND _content_outputs ${_sound_files})

# ---- pictures ---------------------------------------------------------------

set(_art_tool_dir "${_content_src}/tools/art")
set(_npm_dir "${CMAKE_BINARY_DIR}/npm")
set(_icon_set "${_npm_dir}/node_modules/@iconify-json/noto/icons.json")
add_custom_command(OUTPUT "${_icon_set}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${_npm_dir}"
    COMMAND "${CMAKE_COMMAND}" -E copy "${_art_tool_dir}/package.json" "${_art_tool_dir}/package-lock.json" "${_npm_dir}"
    COMMAND "${CONTENT_NPM}" ci --prefix "${_npm_dir}" --no-audit --no-fund --loglevel=error
    # npm keeps the package's old file times; mark the install as new.
    COMMAND "${CMAKE_COMMAND}" -E touch "${_icon_set}"
    DEPENDS "${_art_tool_dir}/package.json" "${_art_tool_dir}/package-lock.json"
    COMMENT "Installing the emoji picture set"
    VERBATIM)

set(_icon_manifest "${_content_src}/assets/art/icons.tsv")
set(_art_stamp "${CONTENT_WORK_DIR}/art.stamp")
add_custom_command(OUTPUT "${_art_stamp}"
    COMMAND "${CONTENT_NODE}" "${_art_tool_dir}/make_icons.js" "${_icon_manifest}" "${_icon_set}" "${CONTENT_ASSETS_DIR}/art"
    COMMAND "${CMAKE_COMMAND}" -E copy "${_content_src}/LICENSES/Apache-2.0.txt" "${CONTENT_ASSETS_DIR}/art/LICENSE.txt"
    COMMAND "${CMAKE_COMMAND}" -E touch "${_art_stamp}"
    DEPENDS "${_icon_manifest}" "${_art_tool_dir}/make_icons.js" "${_icon_set}" "${_content_src}/LICENSES/Apache-2.0.txt"
    COMMENT "Writing pictures"
    VERBATIM)
list(APPEND _content_outputs "${_art_stamp}")

# ---- font -------------------------------------------------------------------

set(_font_out "${CONTENT_ASSETS_DIR}/fonts/main.ttf")
set(_font_commands COMMAND "${CMAKE_COMMAND}" -E copy "${CONTENT_FONT}" "${_font_out}")
set(_font_license /usr/share/doc/fonts-sil-andika/copyright)
set(_font_deps "${CONTENT_FONT}")
if(EXISTS "${_font_license}")
    list(APPEND _font_commands COMMAND "${CMAKE_COMMAND}" -E copy "${_font_license}" "${CONTENT_ASSETS_DIR}/fonts/main.LICENSE.txt")
    list(APPEND _font_deps "${_font_license}")
endif()
add_custom_command(OUTPUT "${_font_out}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${CONTENT_ASSETS_DIR}/fonts"
    ${_font_commands}
    DEPENDS ${_font_deps}
    COMMENT "Copying the font"
    VERBATIM)
list(APPEND _content_outputs "${_font_out}")

# ---- target and check -------------------------------------------------------

add_custom_target(content ALL DEPENDS ${_content_outputs})

enable_testing()
add_test(NAME content_assets
    COMMAND "${CONTENT_BASH}" "${_content_src}/tests/content/check_assets.sh" "${CONTENT_ASSETS_DIR}" "${_content_src}"
        "${CONTENT_SOUND_TABLE}")
# The committed stress listings are what the voice's phonemizer makes of the tables.
add_test(NAME voice_stress
    COMMAND "${CMAKE_COMMAND}" -E env "ESPEAK=${CONTENT_ESPEAK}"
            "${CONTENT_BASH}" "${_content_src}/tests/content/check_stress.sh" "${_content_src}")
# Every phrase with speech has its committed clip, made from that speech with its language's voice.
add_test(NAME voice_clips
    COMMAND "${CONTENT_BASH}" "${_content_src}/tests/content/check_voices.sh" "${_content_src}")

"""Makes the voice clips of the phrase tables whose manifest entry changed.

    python3 make_clips.py [--all] [--retake KEY,...] [--no-piper] PHRASES_DIR VOICE_DIR [VOICES_TSV]

For every phrase with speech in PHRASES_DIR/<lang>.tsv the clip is
VOICE_DIR/<lang>/<key with / as __>.opus and its entry in
VOICE_DIR/<lang>/manifest.tsv says what it was made from: engine, voice,
model revision, settings (VOICES_TSV, by default voices.tsv beside this
script) and the speech. A clip is made again only when that entry would
change (--all: every clip; --retake: these clips too, a new take of a neural
voice, which differs a little each time); clips of phrases that are gone are
removed.

A Piper language whose model cannot be had (no piper package, no network:
--no-piper says so up front) gets espeak-ng clips marked "espeak-ng-fallback"
in the manifest; a later run with the model replaces them.

Every clip: trimmed, 48 kHz, its loudness brought to one RMS level (less where
a peak would pass the limit), 5 ms fades at both ends, a short pad, Ogg Opus mono.
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile
import wave

HERE = os.path.dirname(os.path.abspath(__file__))
PIPER_REPO = "rhasspy/piper-voices"
FALLBACK = {"en": "en-us+f3", "ru": "ru+f3"}
FALLBACK_SETTINGS = "rate=118 pitch=58 range=60 comma=0.22 sentence=0.45 rms=-18 peak=-1 fade=0.005 opus=24 level=2"
MANIFEST_HEAD = ("# clip<TAB>engine<TAB>voice<TAB>revision<TAB>settings<TAB>speech\n"
                 "# Made by tools/voices/regenerate; a clip whose entry no longer matches its phrase is stale.\n")


def run(cmd, **kw):
    return subprocess.run(cmd, check=True, **kw)


def settings_of(text):
    return dict(kv.split("=", 1) for kv in text.split())


def read_voices(path):
    voices = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            lang, engine, voice, rev, settings = line.split("\t")
            voices[lang] = (engine, voice, rev, settings)
    return voices


def read_table(path):
    rows = []
    with open(path, encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            line = line.rstrip("\r\n")
            if not line or line.startswith("#"):
                continue
            parts = line.split("\t")
            if len(parts) != 3:
                sys.exit(f"{path}:{n}: expected key<TAB>text<TAB>speech")
            if parts[2]:
                rows.append((parts[0].replace("/", "__"), parts[2]))
    return rows


def read_manifest(path):
    entries = {}
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            for line in f:
                line = line.rstrip("\n")
                if line and not line.startswith("#"):
                    parts = line.split("\t")
                    if len(parts) == 6:
                        entries[parts[0]] = tuple(parts[1:])
    return entries


def espeak_version():
    out = subprocess.run(["espeak-ng", "--version"], capture_output=True, text=True).stdout
    m = re.search(r"text-to-speech:\s*(\S+)", out)
    return m.group(1) if m else "unknown"


# ---- espeak-ng ------------------------------------------------------------------------------

def espeak_wav(speech, voice, s, out):
    """espeak-ng through SSML, so commas and sentence ends get pauses of their own."""
    parts = re.split(r"(\[\[.*?\]\])", speech)
    ssml = ""
    for p in parts:
        if p.startswith("[["):
            ssml += p  # phoneme input passes through SSML untouched
            continue
        p = p.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
        p = re.sub(r"([,;:—–])(\s)", lambda m: m.group(1) + f'<break time="{int(float(s["comma"]) * 1000)}ms"/>' + m.group(2), p)
        p = re.sub(r"([.!?])(\s)", lambda m: m.group(1) + f'<break time="{int(float(s["sentence"]) * 1000)}ms"/>' + m.group(2), p)
        ssml += p
    run(["espeak-ng", "-m", "-b", "1", "-v", voice, "-s", s["rate"], "-p", s["pitch"], "-a", "100",
         "-w", out, "<speak>" + ssml + "</speak>"], stdout=subprocess.DEVNULL)


# ---- Piper ----------------------------------------------------------------------------------

class Piper:
    def __init__(self, voice, rev):
        from huggingface_hub import hf_hub_download
        from piper import PiperVoice
        lang, rest = voice.split("-", 1)
        name, quality = rest.split("-")
        base = f"{lang.split('_')[0]}/{lang}/{name}/{quality}/{voice}.onnx"
        model = hf_hub_download(PIPER_REPO, base, revision=rev)
        hf_hub_download(PIPER_REPO, base + ".json", revision=rev)
        self.voice = PiperVoice.load(model)
        # A few threads only: the machine is shared.
        import onnxruntime
        opts = onnxruntime.SessionOptions()
        opts.intra_op_num_threads = int(os.environ.get("VOICE_THREADS", "3"))
        opts.inter_op_num_threads = 1
        self.voice.session = onnxruntime.InferenceSession(model, sess_options=opts,
                                                          providers=["CPUExecutionProvider"])

    def wav(self, speech, s, out):
        import numpy as np
        from piper import SynthesisConfig
        # The tables' phoneme fixes are espeak-ng's; Piper takes IPA in [[...]].
        def to_ipa(m):
            ipa = subprocess.run(["espeak-ng", "-q", "--ipa", "-v", self.voice.config.espeak_voice, m.group(0)],
                                 capture_output=True, text=True, check=True).stdout
            return "[[" + "".join(ipa.split()) + "]]"
        text = re.sub(r"\[\[.*?\]\]", to_ipa, speech)
        # Punctuation right after a fix goes inside it (left outside, it would be read out).
        text = re.sub(r"\]\]([,.!?;:]+)", r"\1]]", text)
        cfg = SynthesisConfig(length_scale=float(s["length"]), noise_scale=float(s["noise"]),
                              noise_w_scale=float(s["noise_w"]), normalize_audio=False)
        rate = self.voice.config.sample_rate
        pieces = []
        for sentence in self.voice.phonemize(text):
            # A pause after each comma: the sentence is spoken piece by piece, each piece
            # keeping its comma so it keeps its rising tone.
            piece = []
            chunks = []
            for ph in sentence:
                piece.append(ph)
                if ph in ",;:—.!?":
                    chunks.append(piece)
                    piece = []
            if any(p.strip() for p in piece):
                chunks.append(piece)
            for i, chunk in enumerate(chunks):
                audio = self.voice.phoneme_ids_to_audio(self.voice.phonemes_to_ids(chunk), cfg)
                pieces.append(trim(np.asarray(audio, dtype=np.float32), float(s["trim"])))
                gap = s["sentence"] if i + 1 == len(chunks) or chunk[-1] in ".!?" else s["comma"]
                pieces.append(np.zeros(int(rate * float(gap)), dtype=np.float32))
        audio = np.concatenate(pieces[:-1]) if pieces else np.zeros(rate // 10, dtype=np.float32)
        write_wav(out, audio, rate)


def trim(audio, threshold=0.004):
    """The model's silence at both ends, keeping soft first and last consonants (f, s, h)."""
    import numpy as np
    loud = np.flatnonzero(np.abs(audio) > threshold)
    if loud.size == 0:
        return audio[:0]
    margin = 1500
    return audio[max(0, loud[0] - margin): loud[-1] + margin]


def write_wav(path, audio, rate):
    import numpy as np
    pcm = (np.clip(audio, -1, 1) * 32767).astype("<i2")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(pcm.tobytes())


# ---- the shared finish ------------------------------------------------------------------------

def sox_stat(path, name):
    out = subprocess.run(["sox", path, "-n", "stats"], capture_output=True, text=True).stderr
    for line in out.splitlines():
        if line.startswith(name):
            return float(line.split()[-1])
    raise RuntimeError(f"sox stats of {path}: no {name}")


def finish(raw, out, s, work):
    """Trim, 48 kHz, one loudness, limited peaks, fades, pad, Opus."""
    trimmed = os.path.join(work, "trimmed.wav")
    run(["sox", "-q", raw, "-b", "16", "-c", "1", "-e", "signed-integer", trimmed,
         "silence", "1", "0.005", "0.1%", "reverse", "silence", "1", "0.005", "0.1%", "reverse",
         "gain", "-3", "rate", "-v", "48000"])  # headroom: resampling a full-scale wave clips
    rms = sox_stat(trimmed, "RMS lev dB")
    peak = sox_stat(trimmed, "Pk lev dB")
    # One RMS level for every clip, unless that would lift a peak over the limit: then the
    # clip stays just under it (quieter by the difference, never clipped or compressed).
    gain = min(float(s["rms"]) - rms, float(s["peak"]) - peak)
    levelled = os.path.join(work, "levelled.wav")
    fade = s["fade"]
    run(["sox", "-q", trimmed, levelled, "gain", f"{gain:.2f}",
         "fade", "t", fade, "-0", fade, "pad", "0.02", "0.04"])
    run(["opusenc", "--quiet", "--bitrate", s["opus"], levelled, out])


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--all", action="store_true")
    ap.add_argument("--retake", default="", help="keys of clips to make again")
    ap.add_argument("--no-piper", action="store_true")
    ap.add_argument("phrases")
    ap.add_argument("voice_dir")
    ap.add_argument("voices", nargs="?", default=os.path.join(HERE, "voices.tsv"))
    args = ap.parse_args()

    voices = read_voices(args.voices)
    retake = {k.replace("/", "__") for k in args.retake.split(",") if k}
    have_espeak = espeak_version()
    made = kept = 0
    fallbacks = []
    for table in sorted(f for f in os.listdir(args.phrases) if f.endswith(".tsv")):
        lang = table[:-4]
        if lang not in voices:
            sys.exit(f"{table}: no voice for language '{lang}' in {args.voices}")
        engine, voice, rev, settings = voices[lang]
        if engine == "espeak-ng" and rev != have_espeak:
            print(f"{lang}: espeak-ng {have_espeak} here, the clips are of {rev}: "
                  f"their entries will say {have_espeak}", file=sys.stderr)
            rev = have_espeak
        out_dir = os.path.join(args.voice_dir, lang)
        os.makedirs(out_dir, exist_ok=True)
        manifest_path = os.path.join(out_dir, "manifest.tsv")
        old = read_manifest(manifest_path)
        rows = read_table(os.path.join(args.phrases, table))
        piper = None
        piper_failed = args.no_piper
        new = {}
        for name, speech in rows:
            want = (engine, voice, rev, settings, speech)
            clip = os.path.join(out_dir, name + ".opus")
            entry = old.get(name)
            # A fallback clip stays until the real voice can remake it.
            if not args.all and name not in retake and os.path.exists(clip) and entry and (
                    entry == want or (entry[0] == "espeak-ng-fallback" and entry[4] == speech and piper_failed)):
                new[name] = entry
                kept += 1
                if entry[0] == "espeak-ng-fallback":
                    fallbacks.append(f"{lang}/{name}")
                continue
            if engine == "piper" and piper is None and not piper_failed:
                try:
                    piper = Piper(voice, rev)
                except Exception as e:  # no package, no model, no network
                    print(f"{lang}: Piper voice {voice} not available ({type(e).__name__}: {e}); "
                          "new clips are made with espeak-ng and marked so", file=sys.stderr)
                    piper_failed = True
            with tempfile.TemporaryDirectory() as work:
                raw = os.path.join(work, "raw.wav")
                if engine == "piper" and piper is not None:
                    piper.wav(speech, settings_of(settings), raw)
                    entry = want
                elif engine == "piper":
                    espeak_wav(speech, FALLBACK[lang], settings_of(FALLBACK_SETTINGS), raw)
                    entry = ("espeak-ng-fallback", FALLBACK[lang], have_espeak, FALLBACK_SETTINGS, speech)
                    fallbacks.append(f"{lang}/{name}")
                else:
                    espeak_wav(speech, voice, settings_of(settings), raw)
                    entry = want
                tmp = os.path.join(work, "clip.opus")
                finish(raw, tmp, settings_of(entry[3]), work)
                os.replace(tmp, clip)
            new[name] = entry
            made += 1
            print(f"voice {lang}/{name} ({entry[0]})", flush=True)
        for f in os.listdir(out_dir):
            if f.endswith(".opus") and f[:-5] not in new:
                os.remove(os.path.join(out_dir, f))
                print(f"voice {lang}/{f[:-5]} removed")
        with open(manifest_path, "w", encoding="utf-8") as m:
            m.write(MANIFEST_HEAD)
            for name, _ in rows:
                m.write(name + "\t" + "\t".join(new[name]) + "\n")
    print(f"voices: {made} made, {kept} unchanged")
    if fallbacks:
        print("made with espeak-ng for want of the Piper voice: " + " ".join(fallbacks))
    return 0


if __name__ == "__main__":
    sys.exit(main())

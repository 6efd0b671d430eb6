"""Transcribes every voice clip with Whisper and compares it with its phrase.

    python check.py [--model openai/whisper-small] [--threads 3] [--only KEY,...]
                    PHRASES_DIR VOICE_DIR

VOICE_DIR holds <lang>/<key with / as __>.opus. Both texts are normalised
(case, punctuation, numbers as words, ё as е, phoneme fixes [[...]] replaced
by the shown word where the table has one). Prints the character error rate
of every clip (at most 1), the worst ten and the mean per language; exits 1 when a number
clip (cifra*, odnu, dve) is not heard as its number.
"""
import argparse
import os
import re
import subprocess
import sys
import tempfile

import numpy as np

NUMBERS = {
    "ru": ["ноль", "один", "два", "три", "четыре", "пять", "шесть", "семь", "восемь", "девять", "десять",
           "одиннадцать", "двенадцать", "тринадцать", "четырнадцать", "пятнадцать", "шестнадцать",
           "семнадцать", "восемнадцать", "девятнадцать", "двадцать"],
    "en": ["zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten",
           "eleven", "twelve", "thirteen", "fourteen", "fifteen", "sixteen", "seventeen", "eighteen",
           "nineteen", "twenty"],
}
# Other forms of a number word (a number, whatever its case or gender).
FORMS = {"ru": {"одна": 1, "одну": 1, "одно": 1, "две": 2}, "en": {"won": 1, "to": 2, "too": 2, "for": 4}}
NUMBER_KEYS = re.compile(r"^(cifra_?\d+|odnu|dve)$")
WHISPER_LANG = {"ru": "russian", "en": "english"}


def words_of_numbers(text, lang):
    return re.sub(r"\d+", lambda m: (" " + NUMBERS[lang][int(m.group())] + " ")
                  if int(m.group()) < len(NUMBERS[lang]) else m.group(), text)


def normalise(text, lang):
    text = words_of_numbers(text, lang).lower().replace("ё", "е")
    text = re.sub(r"[^\w\s]|_", " ", text)
    return " ".join(text.split())


def number_values(text, lang):
    vals = set()
    for w in normalise(text, lang).split():
        if w in NUMBERS[lang]:
            vals.add(NUMBERS[lang].index(w))
        elif w in FORMS[lang]:
            vals.add(FORMS[lang][w])
    return vals


def cer(ref, hyp):
    if not ref:
        return 0.0 if not hyp else 1.0
    prev = list(range(len(hyp) + 1))
    for i, r in enumerate(ref, 1):
        cur = [i] + [0] * len(hyp)
        for j, h in enumerate(hyp, 1):
            cur[j] = min(prev[j] + 1, cur[j - 1] + 1, prev[j - 1] + (r != h))
        prev = cur
    return prev[-1] / len(ref)


def read_table(path):
    rows = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\r\n")
            if not line or line.startswith("#"):
                continue
            parts = line.split("\t")
            if len(parts) == 3 and parts[2]:
                rows.append((parts[0], parts[2]))
    return rows


# What a phoneme fix says, for comparing: the word in the listing-free table.
FIX_WORDS = {
    "pVdVr'oSk;i": "по дорожке", "uz'Ajk;I": "у зайки", "p'ugVlV": "пугало", "kVtS;An'of": "кочанов",
    "nVtS;'i": "ночи", "vVdv'or": "во двор", "l;is'A": "лиса", "nVl;it'yx": "налитых",
    "pVS;it'ajkV": "посчитай-ка", "pVdd'uSym": "под душем", "sv;itl'o": "светло",
    "hU'reI": "hooray", "jIp'i:": "yippee",
}


def shown(speech):
    return re.sub(r"\[\[(.*?)\]\]", lambda m: FIX_WORDS.get(m.group(1), m.group(1)), speech)


def load(path):
    with tempfile.NamedTemporaryFile(suffix=".wav") as tmp:
        subprocess.run(["opusdec", "--quiet", "--rate", "16000", path, tmp.name], check=True,
                       stdout=subprocess.DEVNULL)
        import soundfile
        data, rate = soundfile.read(tmp.name, dtype="float32")
    if data.ndim > 1:
        data = data.mean(axis=1)
    # Half a second of silence either side: the recogniser mishears words that start or end
    # right at the edge of its input.
    pad = np.zeros(8000, dtype=np.float32)
    return np.concatenate([pad, data, pad])


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--model", default="openai/whisper-small")
    ap.add_argument("--threads", type=int, default=3)
    ap.add_argument("--only", default="")
    ap.add_argument("phrases")
    ap.add_argument("voices")
    args = ap.parse_args()

    import torch
    torch.set_num_threads(args.threads)
    from transformers import WhisperForConditionalGeneration, WhisperProcessor
    processor = WhisperProcessor.from_pretrained(args.model)
    model = WhisperForConditionalGeneration.from_pretrained(args.model).eval()

    only = set(filter(None, args.only.split(",")))
    failures = []
    results = {}
    for table in sorted(os.listdir(args.phrases)):
        if not table.endswith(".tsv"):
            continue
        lang = table[:-4]
        for key, speech in read_table(os.path.join(args.phrases, table)):
            if only and key not in only:
                continue
            clip = os.path.join(args.voices, lang, key.replace("/", "__") + ".opus")
            if not os.path.exists(clip):
                print(f"{lang}/{key}: no clip {clip}")
                failures.append(f"{lang}/{key}: no clip")
                continue
            audio = load(clip)
            feats = processor(audio, sampling_rate=16000, return_tensors="pt").input_features
            with torch.no_grad():
                ids = model.generate(feats, language=WHISPER_LANG[lang], task="transcribe", max_new_tokens=200)
            heard = processor.batch_decode(ids, skip_special_tokens=True)[0].strip()
            ref = normalise(shown(speech), lang)
            hyp = normalise(heard, lang)
            # At most 1: a recogniser that runs on repeating a sound would swamp the mean.
            score = min(1.0, cer(ref, hyp))
            results.setdefault(lang, []).append((score, key, ref, hyp))
            print(f"{lang}\t{key}\t{score:.3f}\t{heard}", flush=True)
            if NUMBER_KEYS.match(key):
                want = number_values(shown(speech), lang)
                got = number_values(heard, lang)
                if got != want:
                    failures.append(f"{lang}/{key}: heard \"{heard}\", not the number {sorted(want)}")

    print("\nworst ten:")
    every = [(s, lang, k, r, h) for lang, rs in results.items() for s, k, r, h in rs]
    for s, lang, k, r, h in sorted(every, reverse=True)[:10]:
        print(f"  {s:.3f}  {lang}/{k}: \"{r}\" heard as \"{h}\"")
    print("\nmean character error rate:")
    for lang, rs in sorted(results.items()):
        print(f"  {lang}: {np.mean([s for s, *_ in rs]):.3f} over {len(rs)} clips")
    for f in failures:
        print("FAIL:", f)
    print(f"{len(every) - len(failures)} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

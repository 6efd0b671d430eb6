#!/usr/bin/env node
// Writes each picture of the manifest as a standalone SVG.
//
//   node make_icons.js MANIFEST ICONS_JSON OUT_DIR
//
// MANIFEST lines are sprite_name<TAB>icon_name[<TAB>flat|unclip] ('#' starts
// a comment). ICONS_JSON is an Iconify icon set; OUT_DIR/<sprite_name>.svg is
// written only when its content changes, and SVGs no longer listed are removed.
//
// The game rasterises SVGs with SDL_image, whose renderer knows paths and
// gradients but ignores clip paths, masks, <use> and filters. An icon that
// needs them is refused, unless marked 'flat': then its clipped shading
// layers are dropped, leaving the plain shapes underneath; or 'unclip': then
// its clipped layers stay, drawn whole (for an icon whose lines are in them).
'use strict';

const fs = require('fs');
const path = require('path');

function fail(msg) {
  console.error(msg);
  process.exit(1);
}

function readManifest(file) {
  const entries = [];
  const seen = new Map();
  const errors = [];
  fs.readFileSync(file, 'utf8').split('\n').forEach((raw, i) => {
    const line = raw.replace(/\r$/, '');
    if (line.trim() === '' || line.startsWith('#')) return;
    const where = `${file}:${i + 1}`;
    const fields = line.split('\t');
    if (fields.length < 2 || fields.length > 3) return errors.push(`${where}: expected sprite_name<TAB>icon_name[<TAB>flat|unclip]`);
    const [sprite, icon, option] = fields;
    if (option !== undefined && option !== 'flat' && option !== 'unclip') return errors.push(`${where}: unknown option "${option}"`);
    if (!/^[a-z0-9_]+$/.test(sprite)) return errors.push(`${where}: bad sprite name "${sprite}"`);
    if (seen.has(sprite)) return errors.push(`${where}: sprite "${sprite}" repeats line ${seen.get(sprite)}`);
    seen.set(sprite, i + 1);
    entries.push({ sprite, icon, where, flat: option === 'flat', unclip: option === 'unclip' });
  });
  if (errors.length) fail(errors.join('\n'));
  return entries;
}

// Follows aliases to the icon body, merging their transformations.
function resolve(set, name) {
  const chain = [];
  let cur = name;
  for (let depth = 0; depth < 8; ++depth) {
    if (set.icons[cur]) {
      const props = { left: 0, top: 0, width: set.width || 16, height: set.height || 16, rotate: 0, hFlip: false, vFlip: false };
      for (const item of [set.icons[cur], ...chain.reverse()]) {
        for (const key of ['left', 'top', 'width', 'height']) if (item[key] !== undefined) props[key] = item[key];
        if (item.rotate) props.rotate = (props.rotate + item.rotate) % 4;
        if (item.hFlip) props.hFlip = !props.hFlip;
        if (item.vFlip) props.vFlip = !props.vFlip;
      }
      return { body: set.icons[cur].body, ...props };
    }
    const alias = set.aliases && set.aliases[cur];
    if (!alias) return null;
    chain.push(alias);
    cur = alias.parent;
  }
  return null;
}

const UNSUPPORTED = /<clipPath|<mask|<use|<filter|<pattern|<image|<text|clip-path=|mask=|filter=/;

// Drops clipped layers and the definitions only they used.
function flatten(body) {
  let out = body.replace(/<(\w+)\s[^>]*\b(?:clip-path|mask)="[^"]*"[^>]*\/>/g, '');
  out = out.replace(/<(clipPath|mask)\b[^>]*>[\s\S]*?<\/\1>/g, '');
  out = out.replace(/<defs>([\s\S]*?)<\/defs>/g, (all, inner) => (/Gradient/.test(inner) ? all : ''));
  out = out.replace(/<defs\/>/g, '');
  return out;
}

// Keeps the clipped layers, unclipped.
function unclip(body) {
  let out = body.replace(/\s(?:clip-path|mask)="[^"]*"/g, '');
  out = out.replace(/<(clipPath|mask)\b[^>]*>[\s\S]*?<\/\1>/g, '');
  out = out.replace(/<defs>([\s\S]*?)<\/defs>/g, (all, inner) => (/Gradient/.test(inner) ? all : ''));
  out = out.replace(/<defs\/>/g, '');
  return out;
}

function toSvg(icon) {
  const { left, top, width, height } = icon;
  let body = icon.body;
  const transforms = [];
  if (icon.hFlip || icon.vFlip) {
    transforms.push(`translate(${icon.hFlip ? 2 * left + width : 0} ${icon.vFlip ? 2 * top + height : 0})`);
    transforms.push(`scale(${icon.hFlip ? -1 : 1} ${icon.vFlip ? -1 : 1})`);
  }
  if (icon.rotate) {
    transforms.unshift(`rotate(${icon.rotate * 90} ${left + width / 2} ${top + height / 2})`);
  }
  if (transforms.length) body = `<g transform="${transforms.join(' ')}">${body}</g>`;
  return `<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" ` +
    `width="${width}" height="${height}" viewBox="${left} ${top} ${width} ${height}">${body}</svg>\n`;
}

function main() {
  const [manifest, iconsJson, outDir] = process.argv.slice(2);
  if (!outDir) fail('usage: make_icons.js MANIFEST ICONS_JSON OUT_DIR');
  const entries = readManifest(manifest);
  let set;
  try {
    set = JSON.parse(fs.readFileSync(iconsJson, 'utf8'));
  } catch (e) {
    fail(`cannot read icon set ${iconsJson}: ${e.message}`);
  }
  if (!set || typeof set.icons !== 'object') fail(`${iconsJson}: not an Iconify icon set`);

  const missing = [];
  const out = new Map();
  for (const e of entries) {
    const icon = resolve(set, e.icon);
    if (!icon) {
      missing.push(`${e.where}: no icon "${e.icon}" in the set`);
      continue;
    }
    if (e.flat) icon.body = flatten(icon.body);
    if (e.unclip) icon.body = unclip(icon.body);
    const bad = icon.body.match(UNSUPPORTED);
    if (bad) {
      missing.push(`${e.where}: icon "${e.icon}" uses ${bad[0].replace(/[<=]/g, '')}, which SDL_image does not draw` +
        (e.flat || e.unclip ? '' : '; pick another icon or mark it flat or unclip'));
      continue;
    }
    out.set(e.sprite, toSvg(icon));
  }
  if (missing.length) fail(missing.join('\n'));

  fs.mkdirSync(outDir, { recursive: true });
  let written = 0;
  for (const [sprite, svg] of out) {
    const file = path.join(outDir, `${sprite}.svg`);
    let old = null;
    try { old = fs.readFileSync(file, 'utf8'); } catch (_) { /* new file */ }
    if (old !== svg) {
      fs.writeFileSync(`${file}.tmp`, svg);
      fs.renameSync(`${file}.tmp`, file);
      ++written;
    }
  }
  for (const f of fs.readdirSync(outDir)) {
    if (f.endsWith('.svg') && !out.has(f.slice(0, -4))) fs.unlinkSync(path.join(outDir, f));
  }
  // Credit for the pictures, from the set's own description.
  let info = set.info;
  try {
    info = info || JSON.parse(fs.readFileSync(path.join(path.dirname(iconsJson), 'info.json'), 'utf8'));
  } catch (_) { /* no description shipped */ }
  if (info) {
    const author = info.author ? info.author.name : 'unknown';
    const license = info.license ? `${info.license.title} (${info.license.spdx || ''}) ${info.license.url || ''}` : 'unknown';
    const notice = `Pictures: ${info.name || 'icon set'} by ${author}.\nLicense: ${license.trim()}\n`;
    const file = path.join(outDir, 'NOTICE.txt');
    let old = null;
    try { old = fs.readFileSync(file, 'utf8'); } catch (_) { /* new file */ }
    if (old !== notice) fs.writeFileSync(file, notice);
  }
  console.log(`art: ${out.size} pictures (${written} written)`);
}

main();

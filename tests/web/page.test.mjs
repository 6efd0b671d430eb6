// The browser build, played in headless Chromium through real mouse clicks, touches and keys:
// the menu draws, the how-many game opens, asks and takes an answer, Escape goes back, and
// the language chosen survives a reload. Then the web app: its manifest is valid, its
// service worker is active and keeps this build's files and nothing else; on a phone-sized
// landscape touch screen a tap opens the bus game, an animal is dragged into its window and
// the browser's back returns to the menu without leaving the page; with the server gone the
// page reloads and the how-many game plays. Any error the page logs fails the run.
//   tests/web/run.sh sets SCHITALKA_SITE, SCHITALKA_NODE_MODULES, SCHITALKA_CHROMIUM.
import assert from 'node:assert/strict';
import { mkdir, mkdtemp, readFile, rm } from 'node:fs/promises';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';

import { serve } from '../../web/serve.mjs';

const site = process.env.SCHITALKA_SITE;
const modules = process.env.SCHITALKA_NODE_MODULES;
const executablePath = process.env.SCHITALKA_CHROMIUM;
const out = process.env.SCHITALKA_WEB_OUT || path.join(os.tmpdir(), 'schitalka-web-test');
const { chromium } = createRequire(path.join(modules, 'noop.js'))('playwright-core');

const W = 1280, H = 720;

test('the game in headless Chromium', { timeout: 240_000 }, async (t) => {
  assert.ok(site && modules && executablePath, 'run through tests/web/run.sh');
  await mkdir(out, { recursive: true });
  const server = await serve(site, 0);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const profile = await mkdtemp(path.join(os.tmpdir(), 'schitalka-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath,
    headless: true,
    // Playwright adds --no-sandbox itself when the sandbox is off; it needs to be off for root.
    chromiumSandbox: process.getuid?.() !== 0,
    args: ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync'],
    viewport: { width: W, height: H },
    hasTouch: true,
  });
  const problems = [];
  function watch(p) {
    p.on('console', (m) => {
      if (m.type() === 'error') problems.push(`console error: ${m.text()}`);
      else if (process.env.SCHITALKA_WEB_VERBOSE) console.log(`[page ${m.type()}] ${m.text()}`);
    });
    p.on('pageerror', (e) => problems.push(`uncaught in the page: ${e.message}`));
    p.on('crash', () => problems.push('the page crashed'));
    p.on('requestfailed', (r) => problems.push(`request failed: ${r.url()} (${r.failure()?.errorText})`));
    p.on('response', (r) => {
      if (r.status() >= 400) problems.push(`${r.url()} answered ${r.status()}`);
    });
    p.on('request', (r) => {
      if (!r.url().startsWith(url) && !r.url().startsWith('data:')) problems.push(`fetched from elsewhere: ${r.url()}`);
    });
    return p;
  }
  // The page the helpers below act on: the desktop window, then the phone's.
  const desktop = watch(context.pages()[0] || (await context.newPage()));
  let page = desktop;
  let phoneBrowser = null;

  const noProblems = () => assert.deepEqual(problems, [], `the page reported problems:\n  ${problems.join('\n  ')}`);
  const probe = (prefix = '') =>
    page.evaluate((p) => JSON.parse(Module.ccall('schitalka_probe', 'string', ['string'], [p])), prefix);
  // Polls `fn` until it returns something truthy; fails on a page problem or after `ms`.
  async function until(what, fn, ms = 20_000) {
    const end = Date.now() + ms;
    let last;
    for (;;) {
      noProblems();
      last = await fn();
      if (last) return last;
      if (Date.now() > end) assert.fail(`timed out waiting until ${what}`);
      await page.waitForTimeout(100);
    }
  }
  const inView = (o, s) => o.x >= 0 && o.x <= s.width && o.y >= 0 && o.y <= s.height;
  const find = async (name) => (await probe(name)).objects.find((o) => o.name === name);
  // An object that stays put in view for a moment (moves and drop-ins done).
  async function settled(name) {
    return until(`${name} stands still in view`, async () => {
      const a = await find(name);
      await page.waitForTimeout(250);
      const b = await find(name);
      const s = await probe();
      return a && b && inView(b, s) && Math.hypot(a.x - b.x, a.y - b.y) < 0.5 ? b : null;
    });
  }
  async function started() {
    await until('the game draws frames', () => page.evaluate(() => window.Module && Module.schitalkaFrames > 10), 60_000);
  }

  // From the menu, the how-many game: the arrow (a mouse click) scrolls up to the games, a
  // touch opens it.
  async function openHowMany(st) {
    const up = await settled('NajliVverx');
    await page.mouse.click(up.x, up.y);
    const knopka = await settled('Knopka_skolko');
    await page.touchscreen.tap(knopka.x, knopka.y);
    await until('the how-many game is open', async () => (await probe()).scene === 'skolko');
    const sound = await page.evaluate(() => Module.SDL2?.audioContext?.state);
    st.diagnostic(`sound after the first taps: ${sound}`);
    assert.notEqual(sound, 'suspended', 'the sound starts with the first tap');
  }
  // The question, and a tap on the right plate answered.
  async function answerHowMany(st) {
    const plates = await until('five answer plates stand in view', async () => {
      const names = ['Otvet0', 'Otvet1', 'Otvet2', 'Otvet3', 'Otvet4'];
      const all = [];
      for (const n of names) all.push(await settled(n));
      return all;
    });
    const s = await probe('Kartinka');
    const pictures = s.objects.filter((o) => o.picture && inView(o, s)).length;
    await page.screenshot({ path: path.join(out, 'skolko.png') });
    st.diagnostic(`${pictures} pictures; plates ${plates.map((p) => p.text).join(' ')}`);
    assert.ok(pictures >= 1 && pictures <= 10, `one to ten pictures to count (${pictures})`);
    const right = plates.find((p) => p.text === String(pictures));
    assert.ok(right, `a plate says ${pictures}`);
    await page.mouse.click(right.x, right.y);
    await until('the plate lights up', async () => {
      const p = await find(right.name);
      return p && p.textColor && p.textColor[2] < 0.5;  // yellow, then green; white is 1, 1, 1
    }, 5_000);
    await until('the plates leave for the next question', async () => {
      const p = await find(right.name);
      return p && p.y > (await probe()).height;
    }, 15_000);
  }

  let broken = false;
  const step = (name, fn) => t.test(name, async (st) => {
    if (broken) return st.skip('an earlier step failed');
    try {
      await fn(st);
      noProblems();
    } catch (e) {
      broken = true;
      await page.screenshot({ path: path.join(out, 'failed.png') }).catch(() => {});
      throw e;
    }
  });

  try {
    await step('the menu fills the window and draws in its colours', async (st) => {
      await page.goto(url);
      await started();
      const firstFrame = await page.evaluate(() => Module.schitalkaFirstFrame);
      st.diagnostic(`first frame ${Math.round(firstFrame)} ms after the page began loading`);
      // What the page fetched before its first frame, as sent (no compression here).
      const bytes = await page.evaluate(() => performance.getEntriesByType('navigation')
        .concat(performance.getEntriesByType('resource'))
        .filter((e) => e.responseEnd <= Module.schitalkaFirstFrame)
        .reduce((n, e) => n + (e.encodedBodySize || 0), 0));
      st.diagnostic(`${bytes} bytes fetched before the first frame`);
      // The voices come after it, and arrive.
      await until('the voices are in', () => page.evaluate(() => FS.analyzePath('/assets/voice/ru/cifra1.opus').exists));
      const voices = await page.evaluate(() => performance.getEntriesByType('resource')
        .filter((e) => e.name.includes('schitalka-voices.data')).map((e) => Math.round(e.startTime - Module.schitalkaFirstFrame)));
      st.diagnostic(`the voices asked for ${voices} ms after the first frame`);
      assert.ok(voices.length === 1 && voices[0] >= 0, `the voices are fetched after the first frame (${voices})`);
      // The loading screen's picture, shown with its progress bar while the data arrives.
      assert.equal(await page.evaluate(() => document.getElementById('picture').naturalWidth), 512,
        'the loading picture is there');
      const s = await until('the menu is shown', async () => ((await probe()).scene === 'glavnaya' ? probe() : null));
      assert.equal(s.width, W, 'the game is as wide as the window');
      assert.equal(s.height, H, 'the game is as tall as the window');
      await page.waitForTimeout(1000);  // let the drop-ins finish
      const shot = await page.screenshot({ path: path.join(out, 'menu.png') });
      const c = await page.evaluate(async (b64) => {
        const img = new Image();
        img.src = 'data:image/png;base64,' + b64;
        await img.decode();
        const cv = document.createElement('canvas');
        cv.width = img.width;
        cv.height = img.height;
        const g = cv.getContext('2d');
        g.drawImage(img, 0, 0);
        const d = g.getImageData(0, 0, cv.width, cv.height).data;
        let sky = 0, top = 0, grass = 0, bottom = 0;
        const buckets = new Map();
        for (let y = 0; y < cv.height; y += 2)
          for (let x = 0; x < cv.width; x += 2) {
            const i = 4 * (y * cv.width + x), r = d[i], gr = d[i + 1], b = d[i + 2];
            const k = (r >> 4) * 256 + (gr >> 4) * 16 + (b >> 4);
            buckets.set(k, (buckets.get(k) || 0) + 1);
            if (y < cv.height / 3) { ++top; if (b > 180 && b > r + 30) ++sky; }
            if (y > (2 * cv.height) / 3) { ++bottom; if (gr > r + 20 && gr > b + 20) ++grass; }
          }
        const total = (cv.width / 2) * (cv.height / 2);
        const colours = [...buckets.values()].filter((n) => n > total / 5000).length;
        return { sky: sky / top, grass: grass / bottom, colours };
      }, shot.toString('base64'));
      st.diagnostic(`sky ${c.sky.toFixed(2)} of the top, grass ${c.grass.toFixed(2)} of the bottom, ${c.colours} colours`);
      assert.ok(c.sky > 0.4, `the top of the menu is sky blue (${c.sky.toFixed(2)} of it)`);
      assert.ok(c.grass > 0.5, `the bottom of the menu is meadow green (${c.grass.toFixed(2)} of it)`);
      assert.ok(c.colours >= 20, `the menu is drawn in many colours, not blank (${c.colours})`);

      // A smaller window: the game follows it.
      await page.setViewportSize({ width: 1024, height: 768 });
      await until('the game takes the new window size', async () => {
        const p = await probe();
        return p.width === 1024 && p.height === 768;
      });
      await page.setViewportSize({ width: W, height: H });
      await until('the game takes the first size back', async () => (await probe()).width === W);
    });

    await step('a tap on the how-many game opens it', openHowMany);
    await step('the question appears and a tap on the right plate is answered', answerHowMany);

    await step('Escape returns to the menu', async () => {
      await page.keyboard.press('Escape');
      await until('the menu is back', async () => (await probe()).scene === 'glavnaya');
    });

    await step('the language chosen survives a reload', async (st) => {
      const before = (await probe()).lang;
      const stored = await page.evaluate(() => Module.schitalkaStored);
      const button = await settled('Language');
      // The settings ignore taps in their first half second (a double tap that opened the
      // menu must not also switch the language); the menu has only just come back.
      await page.waitForTimeout(700);
      await page.touchscreen.tap(button.x, button.y);
      const after = await until('the language changes', async () => {
        const l = (await probe()).lang;
        return l !== before ? l : null;
      });
      await until('the choice is in the browser storage', () =>
        page.evaluate((n) => Module.schitalkaStored > n, stored));
      st.diagnostic(`language ${before} -> ${after}`);
      await page.reload();
      await started();
      const again = await until('the menu is shown', async () => {
        const p = await probe();
        return p.scene === 'glavnaya' ? p : null;
      });
      assert.equal(again.lang, after, 'the language after a reload');
    });

    const build = /const BUILD = '([0-9a-f]+)'/.exec(await readFile(path.join(site, 'sw.js'), 'utf8'))[1];
    const cached = JSON.parse(/const FILES = (\[.*\]);/.exec(await readFile(path.join(site, 'sw.js'), 'utf8'))[1]
      .replace(/'/g, '"')).map((f) => new URL(f, url).href);

    await step('the page is a web app: a valid manifest, and a worker that keeps this build', async (st) => {
      const cdp = await context.newCDPSession(page);
      const manifest = await cdp.send('Page.getAppManifest');
      assert.deepEqual(manifest.errors, [], 'the manifest has no errors');
      const m = JSON.parse(manifest.data);
      assert.equal(m.display, 'fullscreen');
      assert.equal(m.orientation, 'landscape');
      assert.ok(m.theme_color && m.background_color, 'theme colours');
      const sizes = (purpose) => m.icons.filter((i) => (i.purpose || 'any').split(' ').includes(purpose)).map((i) => i.sizes);
      assert.ok(sizes('any').includes('192x192') && sizes('any').includes('512x512'), 'icons of 192 and 512 px');
      assert.ok(sizes('maskable').includes('512x512'), 'a maskable icon');
      const state = await until('the service worker is active and controls the page', () => page.evaluate(async () => {
        const r = await navigator.serviceWorker.getRegistration();
        return r && r.active && r.active.state === 'activated' && navigator.serviceWorker.controller ? r.active.state : null;
      }));
      const installable = await cdp.send('Page.getInstallabilityErrors').catch((e) => ({ installabilityErrors: [String(e)] }));
      st.diagnostic(`worker ${state}; installability: ${JSON.stringify(installable.installabilityErrors)}`);
      // The one cache holds this build's files, all of them, and nothing else.
      const caches = await page.evaluate(async () => {
        const all = {};
        for (const k of await caches.keys()) all[k] = (await (await caches.open(k)).keys()).map((r) => r.url);
        return all;
      });
      assert.deepEqual(Object.keys(caches), [`schitalka-${build}`], 'one cache, named after the build');
      assert.deepEqual([...caches[`schitalka-${build}`]].sort(), [...cached].sort(), 'the cache holds the build\'s files only');
      await cdp.detach();
    });

    await step('on a phone-sized landscape touch screen: a tap, a drag, the back gesture', async (st) => {
      phoneBrowser = await chromium.launch({
        executablePath, headless: true, chromiumSandbox: process.getuid?.() !== 0,
        args: ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
               '--disable-component-update', '--disable-sync'],
      });
      const phone = await phoneBrowser.newContext({ viewport: { width: 844, height: 390 }, deviceScaleFactor: 2,
                                                   isMobile: true, hasTouch: true });
      page = watch(await phone.newPage());
      await page.goto(url);
      await started();
      await until('the menu is shown', async () => (await probe()).scene === 'glavnaya');
      // Page pixels of the game's screen, which may count device pixels.
      const scale = 844 / (await probe()).width;
      const at = (o) => ({ x: o.x * scale, y: o.y * scale });
      const tap = async (name) => { const p = at(await settled(name)); await page.touchscreen.tap(p.x, p.y); };
      await tap('NajliVverx');
      await tap('Knopka_avtobus');
      await until('the bus game is open', async () => (await probe()).scene === 'avtobus');
      // An animal and the window with its number, once the bus has stopped.
      await settled('Okno6');
      const pair = await until('an animal and its window stand in view', async () => {
        const s = await probe('Jivotnoe');
        const w = await probe('Okno');
        for (const a of s.objects)
          for (const o of w.objects)
            if (a.text && a.text === o.text && inView(a, s) && inView(o, w)) return { animal: a, window: o };
        return null;
      });
      await settled(pair.animal.name);
      const from = at(pair.animal), to = at(pair.window);
      const cdp = await phone.newCDPSession(page);
      const touch = (type, p) => cdp.send('Input.dispatchTouchEvent',
        { type, touchPoints: p ? [{ x: Math.round(p.x), y: Math.round(p.y) }] : [] });
      await touch('touchStart', from);
      for (let i = 1; i <= 12; ++i) {
        await touch('touchMove', { x: from.x + ((to.x - from.x) * i) / 12, y: from.y + ((to.y - from.y) * i) / 12 });
        await page.waitForTimeout(30);
      }
      await touch('touchEnd', null);
      await cdp.detach();
      const seated = await until(`animal ${pair.animal.text} sits in its window`, async () => {
        const a = await find(pair.animal.name);
        const w = await find(pair.window.name);
        return a && w && Math.hypot(a.x - w.x, a.y - w.y) * scale < 40 ? a : null;
      }, 5_000);
      await page.screenshot({ path: path.join(out, 'phone-bus.png') });
      st.diagnostic(`animal ${seated.text} dragged into ${pair.window.name}`);
      // The browser's back: the menu, on the same page.
      const frames = await page.evaluate(() => Module.schitalkaFrames);
      await page.goBack({ timeout: 5_000 }).catch(() => {});
      await until('back goes to the menu', async () => (await probe()).scene === 'glavnaya');
      assert.ok(page.url().startsWith(url), `still on the page (${page.url()})`);
      assert.ok(await page.evaluate((n) => Module.schitalkaFrames > n, frames), 'the same page goes on');
      await phone.close();
    });

    await step('with the server gone, the page reloads from its worker and plays', async (st) => {
      page = desktop;
      server.closeAllConnections?.();
      await new Promise((resolve) => server.close(resolve));
      const down = await fetch(url).then(() => false, () => true);
      assert.ok(down, 'the server no longer answers');
      await page.reload();
      await started();
      await until('the menu is shown', async () => (await probe()).scene === 'glavnaya');
      await openHowMany(st);
      await answerHowMany(st);
    });
  } finally {
    await context.close().catch(() => {});
    if (phoneBrowser) await phoneBrowser.close().catch(() => {});
    server.close();
    await rm(profile, { recursive: true, force: true });
  }
});

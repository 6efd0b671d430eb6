// The page's side of the game, run before it starts: the settings folder kept in the
// browser's storage, sound that starts with the first tap or key, and a frame count.
(function () {
  var dir = '/settings';
  Module['arguments'] = ['--settings', dir].concat(Module['arguments'] || []);

  // The settings are read from the browser's storage before the game starts, and written
  // back after every change in their folder (the game replaces its file whole on each write).
  var seen = '', syncing = false, again = false;
  Module['schitalkaStored'] = 0;  // writes that reached the browser's storage
  function version() {
    return FS.readdir(dir).filter(function (name) { return name !== '.' && name !== '..'; })
      .map(function (name) {
        var s = FS.stat(dir + '/' + name);
        return name + ':' + s.ino + ':' + s.size + ':' + s.mtime.getTime();
      }).join('/');
  }
  function store() {
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, function (err) {
      syncing = false;
      if (err) console.warn('schitalka: the settings could not be stored in the browser (' + err + ')');
      else Module['schitalkaStored']++;
      if (again) { again = false; store(); }
    });
  }
  Module['preRun'] = [].concat(Module['preRun'] || []);
  Module['preRun'].push(function () {
    FS.mkdir(dir);
    FS.mount(IDBFS, {}, dir);
    addRunDependency('schitalka-settings');
    FS.syncfs(true, function (err) {
      if (err) console.warn('schitalka: the stored settings could not be read (' + err + ')');
      seen = version();
      removeRunDependency('schitalka-settings');
    });
  });

  Module['schitalkaFrames'] = 0;
  Module['postMainLoop'] = function () {
    if (Module['schitalkaFrames']++ === 0) {
      Module['schitalkaFirstFrame'] = performance.now();
      if (Module['onFirstFrame']) Module['onFirstFrame']();
    }
    var v = version();
    if (v !== seen) { seen = v; store(); }
  };

  // Browsers keep a page's sound suspended until the person does something on it.
  function resumeSound() {
    var ctx = Module['SDL2'] && Module['SDL2'].audioContext;
    if (ctx && ctx.state === 'suspended') ctx.resume();
  }
  ['pointerdown', 'pointerup', 'touchend', 'mousedown', 'keydown'].forEach(function (type) {
    window.addEventListener(type, resumeSound, true);
  });
})();

// Held upright the game shows "turn me" and waits; in full screen the page also asks the
// browser to hold the screen sideways (where it can: phones, mostly).
(function () {
  document.addEventListener('fullscreenchange', function () {
    var o = screen.orientation;
    if (document.fullscreenElement && o && o.lock) o.lock('landscape').catch(function () {});
  });
})();

// The player's saves in the browser (runs inside starveil.js, before the game starts).
// /saves is kept in IndexedDB (emscripten's IDBFS): it is read in before main() runs, and written
// back after every transaction the game commits (the game calls Module.starveilSaves.changed()
// from inside the commit; the write starts once the game's frame is over, when the commit is
// whole). Writes are queued, never two at once. Without IndexedDB, or where the browser refuses
// it, /saves stays in memory: the game plays on and says its progress will not be kept.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  var folder = '/saves';
  var saves = Module['starveilSaves'] = {
    kept: false,       // /saves is in IndexedDB
    error: null,       // why it is not, or why the last write failed
    writing: false,    // a write to IndexedDB is under way
    again: false,      // something changed while it was
    scheduled: false,  // a write starts when this frame is over
    written: 0,        // writes finished
    failed: 0,
    lastWriteMs: 0,    // how long the last write took
    idle: function () { return !saves.writing && !saves.scheduled && !saves.again; },
    changed: function () {
      if (!saves.kept || saves.scheduled) return;
      saves.scheduled = true;
      setTimeout(function () { saves.scheduled = false; saves.write(); }, 0);
    },
    write: function () {
      if (!saves.kept) return;
      if (saves.writing) { saves.again = true; return; }
      saves.writing = true;
      var started = performance.now();
      FS.syncfs(false, function (err) {
        saves.writing = false;
        saves.lastWriteMs = performance.now() - started;
        if (err) { saves.failed++; saves.error = String(err); } else { saves.written++; }
        if (saves.again) { saves.again = false; saves.write(); }
      });
    }
  };
  FS.mkdir(folder);
  addRunDependency('starveil-saves');
  var ready = function (error) {
    if (error) saves.error = String(error);
    removeRunDependency('starveil-saves');
  };
  // IDBFS takes a browser without IndexedDB for a fault (it stops the page) and one that refuses
  // it for success: the browser is asked first, on a database of our own.
  var idb = null;
  try { idb = typeof indexedDB !== 'undefined' ? indexedDB : null; } catch (e) { idb = null; }
  if (!idb) return ready('this browser offers no IndexedDB');
  var check;
  try { check = idb.open('starveil-storage-check'); } catch (e) { return ready(e); }
  check.onerror = function (e) { e.preventDefault(); ready(check.error || 'IndexedDB refused'); };
  check.onsuccess = function () {
    check.result.close();
    try {
      FS.mount(IDBFS, {}, folder);
    } catch (e) {
      return ready(e);
    }
    FS.syncfs(true, function (err) {
      if (err) {
        FS.unmount(folder);
      } else {
        saves.kept = true;
      }
      ready(err);
    });
  };
  // A tab that is hidden or closed may never run another frame: whatever is pending goes now.
  var flush = function () { if (saves.kept && !saves.idle()) saves.write(); };
  addEventListener('pagehide', flush);
  document.addEventListener('visibilitychange', function () { if (document.hidden) flush(); });
});

// The program's start, run once by the build and kept (app/web/KeepStart.mjs), so that the page
// need not run it: the module's memory and the top of its stack as the start left them, which the
// build writes into the module as its initial ones, and the calls the start made to the page
// (OrvPage.op, WebPage.js), which it gives the page (Module.orvStart). A page given them begins
// where that start ended: its module's memory is that start's already, the same calls are made
// again on the page, where they find the window in its markup and take it over (but for those
// whose effect the markup shows already), and no C++ runs until the first event comes. A module
// without them runs the start itself. The build's own run, in a document of its own, gives what
// it kept to Module.orvKeep. Put before the module's glue, which calls these hooks as it runs.
Module['preRun'] = [].concat(Module['preRun'] || []);
Module['postRun'] = [].concat(Module['postRun'] || []);
if (Module['orvStart']) {
  Module['noInitialRun'] = true;
  Module['preRun'].push(function() {
    // The module's static constructors left out of the runtime's start: they have run.
    var exported = Object.keys(Module['asm']).map(function(name) { return Module['asm'][name]; });
    for (var i = __ATINIT__.length - 1; i >= 0; --i)
      if (exported.indexOf(__ATINIT__[i]) >= 0) __ATINIT__.splice(i, 1);
  });
  Module['postRun'].push(function() {
    var calls = JSON.parse(Module['orvStart']);
    delete Module['orvStart'];
    calls.forEach(function(call) {
      if (!(OrvPage.shown[call[0]] && OrvPage.get(call[1]).orvMarkup)) OrvPage.ops[call[0]].apply(null, call.slice(1));
    });
  });
} else if (Module['orvKeep']) {
  var orvStack;
  Module['preRun'].push(function() {
    orvStack = stackSave();
    OrvPage.log = [];
  });
  Module['postRun'].push(function() {
    var calls = OrvPage.log;
    OrvPage.log = null;
    Module['orvKeep']({memory: HEAPU8.slice(), stack: [orvStack, stackSave()], calls: calls});
  });
}

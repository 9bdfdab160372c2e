// The CPU time the renderer processes spent between two looks at them (DevTools'
// SystemInfo.getProcessInfo), process by process: a renderer that ended in between (a
// closed page's) takes its time with it, and one that started in between counts whole.
"use strict";

function rendererTimes(processInfo) {
  return new Map(processInfo.filter((p) => p.type === "renderer").map((p) => [p.id, p.cpuTime]));
}

function spent(before, after) {
  return [...after].reduce((sum, [id, time]) => sum + time - (before.get(id) || 0), 0);
}

module.exports = { rendererTimes, spent };

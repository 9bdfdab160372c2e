// The web benchmark's CPU arithmetic: a closed page's renderer ending during the measured
// seconds must not be taken from the measured page's time.
"use strict";
const { test } = require("node:test");
const assert = require("node:assert/strict");
const { rendererTimes, spent } = require("../../bench/web/processTime");

test("renderer time is counted process by process", () => {
  const look = (list) => rendererTimes(list.map(([id, cpuTime, type = "renderer"]) =>
    ({ id, cpuTime, type })));
  const cases = [
    { name: "one page", before: [[1, 2.0]], after: [[1, 3.5]], spent: 1.5 },
    { name: "a closed page's renderer ends", before: [[1, 2.0], [2, 4.0]], after: [[1, 3.5]],
      spent: 1.5 },
    { name: "a renderer starts", before: [[1, 2.0]], after: [[1, 2.5], [3, 0.25]], spent: 0.75 },
    { name: "other processes do not count", before: [[1, 2.0], [9, 1.0, "gpu"]],
      after: [[1, 2.5], [9, 5.0, "gpu"]], spent: 0.5 },
  ];
  for (const c of cases)
    assert.equal(spent(look(c.before), look(c.after)), c.spent, c.name);
});

// Layout checks a person makes by eye: nothing spills out of its box, a table fits its screen without
// a sideways scroll, a cut name carries its full text as its tooltip. Each returns what it found
// wrong (empty when all is well), so that a failed assertion names it.

// The tiles inside `scope` whose label or value is wider than the tile, as "<label>: <why>".
export function spillingTiles(scope) {
  return scope.locator(".tile").evaluateAll((tiles) =>
    tiles.flatMap((tile) => {
      const box = tile.getBoundingClientRect();
      return [...tile.querySelectorAll(".label, .value")].flatMap((part) => {
        const range = document.createRange();
        range.selectNodeContents(part);
        const text = range.getBoundingClientRect();
        const name = `${tile.querySelector(".label")?.textContent}: ${part.className}`;
        if (part.scrollWidth > part.clientWidth) return [`${name} is cut`];
        if (text.left < box.left - 0.5 || text.right > box.right + 0.5) return [`${name} spills out of its tile`];
        return [];
      });
    }),
  );
}

// What keeps a table from fitting the screen it is on: a sideways scroll of the screen or of the
// table, a shown column header outside the screen, or rows taller than `rowHeight` (a name wrapped
// onto more lines).
export function tableMisfit(table, rowHeight) {
  return table.evaluate((el, tallest) => {
    const screen = el.closest(".screen");
    const wrap = el.closest(".table-wrap");
    const area = screen.getBoundingClientRect();
    const found = [];
    if (screen.scrollWidth > screen.clientWidth) found.push(`the screen scrolls sideways by ${screen.scrollWidth - screen.clientWidth} px`);
    if (wrap && wrap.scrollWidth > wrap.clientWidth) found.push(`the table scrolls sideways by ${wrap.scrollWidth - wrap.clientWidth} px`);
    for (const th of el.querySelectorAll("thead th")) {
      const box = th.getBoundingClientRect();
      if (getComputedStyle(th).display !== "none" && box.right > area.right + 0.5) found.push(`column ${th.textContent} is outside the screen`);
    }
    for (const tr of el.querySelectorAll("tbody tr")) {
      const height = tr.getBoundingClientRect().height;
      if (height > tallest) found.push(`row ${tr.textContent} is ${Math.round(height)} px high`);
    }
    return found;
  }, rowHeight);
}

// Points at every name cut short inside `scope`, and returns those not cut with an ellipsis or
// whose tooltip is not their full text; also how many were cut. A name shown in its short form
// (its full text in data-full) counts as cut, and its tooltip must be the full name.
export async function cutNamesWithoutTitle(scope) {
  const texts = await scope.locator(".link-text").evaluateAll((spans) =>
    spans.map((s, i) => ({
      i,
      cut: s.scrollWidth > s.clientWidth || s.dataset.full !== undefined,
      ellipsis: getComputedStyle(s).textOverflow === "ellipsis",
      text: s.textContent,
      full: s.dataset.full ?? s.textContent,
    })),
  );
  const wrong = [];
  let count = 0;
  for (const t of texts.filter((x) => x.cut)) {
    count++;
    const span = scope.locator(".link-text").nth(t.i);
    await span.hover();
    if (!t.ellipsis) wrong.push(`${t.text} (no ellipsis)`);
    else if ((await span.getAttribute("title")) !== t.full) wrong.push(`${t.text} (no tooltip)`);
  }
  return { count, wrong };
}

// The least width a cut name keeps: about twelve letters.
const READABLE_PX = 80;

// The names of a table's giving-way column that are cut below a readable width, or cut (or shortened)
// without their full name as tooltip; the tooltip is set when the pointer comes to the name.
export async function unreadableNames(table) {
  const names = await table.locator("tbody td.clip").evaluateAll((cells) =>
    cells.map((cell) => {
      const line = cell.querySelector(".link-text") ?? cell.querySelector(".clip-lines > *");
      return {
        text: line.textContent,
        full: line.dataset.full ?? line.textContent,
        cut: line.scrollWidth > line.clientWidth || line.dataset.full !== undefined,
        shown: line.clientWidth,
      };
    }),
  );
  const found = [];
  for (const [i, name] of names.entries()) {
    if (!name.cut) continue;
    if (name.shown < READABLE_PX) found.push(`${name.full} cut to ${name.shown} px`);
    const cell = table.locator("tbody td.clip").nth(i);
    const link = cell.locator(".link-text");
    const line = (await link.count()) > 0 ? link.first() : cell.locator(".clip-lines > *").first();
    await line.hover();
    if ((await line.getAttribute("title")) !== name.full) found.push(`${name.full} has no tooltip`);
  }
  return found;
}

// The names and hometowns of a table's Name column that are cut or run out of their cell, and a
// table wider than its box that does not scroll sideways in it.
export function cutWholeNames(table) {
  return table.evaluate((el) => {
    const found = [];
    const column = [...el.querySelectorAll("thead th")].findIndex((th) => /^name/i.test(th.textContent.trim()));
    if (column < 0) return ["the table has no Name column"];
    for (const row of el.querySelectorAll("tbody tr")) {
      const cell = row.children[column];
      const edge = cell.getBoundingClientRect().right - parseFloat(getComputedStyle(cell).paddingRight);
      for (const line of cell.querySelectorAll(".link-text, div.faint")) {
        const range = document.createRange();
        range.selectNodeContents(line);
        if (line.scrollWidth > line.clientWidth || range.getBoundingClientRect().right > edge + 0.5) found.push(`${line.textContent} is cut`);
      }
    }
    const wrap = el.closest(".table-wrap");
    if (wrap.scrollWidth > wrap.clientWidth && !["auto", "scroll"].includes(getComputedStyle(wrap).overflowX))
      found.push("the table is wider than its box and does not scroll");
    return found;
  });
}

// How far the element scrolls sideways: its content wider than its box.
export function sidewaysOverflow(locator) {
  return locator.evaluate((el) => el.scrollWidth - el.clientWidth);
}

// The rows and controls of the frame that `cover` (a notice) hides: those whose part left visible
// by their scrolling area lies under it.
export function coveredBy(cover) {
  return cover.evaluate((notice) => {
    const box = notice.getBoundingClientRect();
    const overlap = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    const clip = (a, b) => ({
      left: Math.max(a.left, b.left),
      right: Math.min(a.right, b.right),
      top: Math.max(a.top, b.top),
      bottom: Math.min(a.bottom, b.bottom),
    });
    const found = [];
    for (const el of document.querySelectorAll(".frame-body :is(button, input, select, a, tbody tr, [role=button])")) {
      const area = el.closest(".screen, .detail");
      if (!area) continue;
      const shown = clip(el.getBoundingClientRect(), area.getBoundingClientRect());
      if (shown.right <= shown.left || shown.bottom <= shown.top) continue;
      if (overlap(shown, box)) found.push(`${el.tagName.toLowerCase()} ${el.textContent.trim().slice(0, 40)}`);
    }
    return found;
  });
}

// A line cut short by its ellipsis shows its full text as its tooltip. The widths are only known on
// the page, so the tooltip is set when the pointer comes to the line.
export function titleIfCut(line: HTMLElement): void {
  if (line.scrollWidth > line.clientWidth) line.title = line.textContent ?? "";
  else line.removeAttribute("title");
}

import { Fragment, useEffect, useRef } from "react";
import { Button } from "../../shared/widgets/Button";
import { ConferenceLink } from "../../shared/widgets/Links";
import { UiScaleControl } from "../../shared/widgets/UiScaleControl";
import type { NavigationPosition } from "../../shared/prefs/navigation";
import type { ViewKey } from "../../shared/game/views";
import type { NavItem } from "./navItems";
import { ROUTES } from "./routes";
import { phaseIndex, phaseLabel, PHASES, type PhaseHint } from "../../shared/season/phases";
import { useGameState, useUserTeam } from "../../shared/game/gameContext";

function NavButton({ item, current, top, onClick }: { item: NavItem; current: boolean; top: boolean; onClick: () => void }) {
  const showLabel = !top || current;
  const attention = item.badge ? `${item.label}, ${item.badge} needing attention` : item.label;
  return (
    <button
      type="button"
      className={`nav-item${item.group === "task" ? " task" : ""}`}
      aria-current={current ? "page" : undefined}
      aria-label={top ? attention : undefined}
      title={top ? item.label : undefined}
      onClick={onClick}
    >
      {top && <span aria-hidden="true">{ROUTES[item.view].glyph}</span>}
      {showLabel && <span>{item.label}</span>}
      {item.badge ? (
        <span className="badge" aria-label={top ? undefined : `${item.badge} needing attention`}>
          {item.badge}
        </span>
      ) : null}
    </button>
  );
}

// The phase's hint in the navigation's own room, where it covers nothing of the screen: under the
// list on the left (which scrolls when the window is too short for both), beside it on top.
function HintNote({ hint, onDismiss }: { hint: PhaseHint; onDismiss: () => void }) {
  return (
    <div className="phase-hint" role="note" aria-label={hint.title} title={`${hint.title}: ${hint.body}`}>
      <div className="hint-title">{hint.title}</div>
      <div className="hint-body">{hint.body}</div>
      <button type="button" className="btn quiet small close" aria-label="Dismiss" title="Dismiss" onClick={onDismiss}>
        ×
      </button>
    </div>
  );
}

export function Sidebar({
  items,
  view,
  position,
  onNavigate,
  onMainMenu,
  onSettings,
  hint,
  onDismissHint,
}: {
  items: NavItem[];
  view: ViewKey;
  position: NavigationPosition;
  onNavigate: (view: ViewKey) => void;
  onMainMenu: () => void;
  onSettings: () => void;
  hint: PhaseHint | null;
  onDismissHint: () => void;
}) {
  const state = useGameState();
  const { program } = useUserTeam();
  const top = position === "top";
  const k = phaseIndex(state.phase);
  // A navigation taller than the window scrolls on its own; the current view's entry stays in it.
  const nav = useRef<HTMLDivElement>(null);
  useEffect(() => {
    const list = nav.current;
    if (!list || top) return;
    const keep = () => {
      const item = list.querySelector<HTMLElement>('[aria-current="page"]');
      if (!item) return;
      const start = item.offsetTop - list.offsetTop;
      const end = start + item.offsetHeight;
      if (start < list.scrollTop) list.scrollTop = start;
      else if (end > list.scrollTop + list.clientHeight) list.scrollTop = end - list.clientHeight;
    };
    keep();
    // The room changes as the window or the sidebar's other parts do.
    if (typeof ResizeObserver === "undefined") return;
    const observer = new ResizeObserver(keep);
    observer.observe(list);
    return () => observer.disconnect();
  }, [view, top]);
  return (
    <nav className={`sidebar${hint ? " hinted" : ""}`} aria-label="Main navigation">
      <div className="school-block">
        {program ? (
          <>
            <ConferenceLink conference={program.conference}>{program.conference}</ConferenceLink>
            <span className="school">{program.school}</span>
            <span className="nickname">{program.nickname}</span>
          </>
        ) : (
          <span className="school">{state.name}</span>
        )}
      </div>
      <div className="nav" ref={nav}>
        {items.map((item, i) => {
          const previous = items[i - 1];
          const newGroup = !previous || previous.group !== item.group;
          return (
            <Fragment key={`${item.group}-${item.view}`}>
              {newGroup && top && i > 0 && <span className="divider" aria-hidden="true" />}
              {newGroup && !top && item.group !== "task" && item.group !== "home" && <div className="group-name">{item.group}</div>}
              <NavButton item={item} current={item.view === view} top={top} onClick={() => onNavigate(item.view)} />
            </Fragment>
          );
        })}
      </div>
      {hint && <HintNote hint={hint} onDismiss={onDismissHint} />}
      {!top && (
        <div className="cycle">
          <div className="eyebrow" style={{ color: "inherit", opacity: 0.7 }}>
            {state.year} cycle
          </div>
          <div className="track" aria-hidden="true">
            {PHASES.map(([key], i) => (
              <i key={key} className={i < k ? "done" : i === k ? "current" : undefined} />
            ))}
          </div>
          <div>
            {phaseLabel(state.phase)} <span style={{ opacity: 0.7 }}>{k >= 0 ? `${k + 1}/9` : ""}</span>
          </div>
        </div>
      )}
      <div className="sidebar-foot">
        <Button size="small" onClick={onMainMenu} icon={<span aria-hidden="true">⏏</span>}>
          Main Menu
        </Button>
        <Button size="small" onClick={onSettings} icon={<span aria-hidden="true">⚙</span>}>
          Settings
        </Button>
        {!top && <UiScaleControl compact />}
      </div>
    </nav>
  );
}

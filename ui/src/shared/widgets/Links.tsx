import { useEffect, useLayoutEffect, useRef, useState, type MouseEvent, type ReactNode } from "react";
import { createPortal } from "react-dom";
import { api } from "../api/client";
import type { Colors } from "../api/programAnswers";
import type { PlayerProfile } from "../api/teamAnswers";
import { useVersion } from "../game/gameContext";
import { useShellLinks } from "../game/shellLinks";
import { inningsFromOuts, rate, runsPerNine } from "../format/format";
import { isPitcher, ratingLabel } from "../format/ratings";
import { UI_SCALE_EVENT } from "../prefs/uiScale";
import { measure } from "./popupPosition";
import { titleIfCut } from "./cutText";
import { classYear, playerSeed } from "../portrait/traits";
import { GradeChip, RatingChip } from "./Chips";
import { Portrait } from "../portrait/Portrait";

export function SchoolSwatch({ programId, colors }: { programId?: number; colors?: Colors }) {
  const { schools } = useShellLinks();
  const c = colors ?? (programId !== undefined ? schools.get(programId)?.colors : undefined);
  if (!c) return null;
  return <span className="swatch" aria-hidden="true" style={{ ["--sw-a" as string]: c.primary, ["--sw-b" as string]: c.secondary }} />;
}

// Whether a line shows its short form: once its full text is cut where it stands, until the cell
// it stands in changes width or the page's fonts arrive (then the full text is measured again).
function useShortWhenCut(short: string | undefined) {
  const line = useRef<HTMLSpanElement>(null);
  // A new object each time the full text is to be measured again, so the measuring effect runs.
  const [fit, setFit] = useState({ shortened: false });
  useLayoutEffect(() => {
    const el = line.current;
    if (el && short !== undefined && !fit.shortened && el.scrollWidth > el.clientWidth) setFit({ shortened: true });
  }, [short, fit]);
  useEffect(() => {
    const cell = line.current?.closest("td, li") ?? line.current?.parentElement;
    if (!cell || short === undefined || typeof ResizeObserver === "undefined") return;
    const again = () => setFit({ shortened: false });
    let width = cell.clientWidth;
    const observer = new ResizeObserver(() => {
      if (cell.clientWidth === width) return;
      width = cell.clientWidth;
      again();
    });
    observer.observe(cell);
    const fonts = document.fonts as FontFaceSet | undefined;
    fonts?.addEventListener?.("loadingdone", again);
    return () => {
      observer.disconnect();
      fonts?.removeEventListener?.("loadingdone", again);
    };
  }, [short]);
  return { line, shortened: fit.shortened && short !== undefined };
}

// A link's words: on one line, cut with an ellipsis where the space ends, the full text then its
// tooltip. With a short form, that shows where the full text would be cut, the full text as its
// tooltip.
function LinkText({ children, short }: { children: ReactNode; short?: string }) {
  const { line, shortened } = useShortWhenCut(short);
  const full = typeof children === "string" ? children : undefined;
  return (
    <span
      ref={line}
      className="link-text"
      title={shortened ? full : undefined}
      data-full={shortened ? full : undefined}
      onMouseEnter={(e) => !shortened && titleIfCut(e.currentTarget)}
    >
      {shortened ? short : children}
    </span>
  );
}

// A school name that opens the program page; the click does not reach the row under it. `short` is
// the name's short form, for where the whole name does not fit.
export function SchoolLink({ programId, children, swatch = true, short }: { programId: number; children: ReactNode; swatch?: boolean; short?: string }) {
  const { openProgram } = useShellLinks();
  return (
    <button
      type="button"
      className="link"
      onClick={(e: MouseEvent) => {
        e.stopPropagation();
        openProgram(programId);
      }}
    >
      {swatch && <SchoolSwatch programId={programId} />}
      <LinkText short={short}>{children}</LinkText>
    </button>
  );
}

export function ConferenceLink({ conference, name, children }: { conference?: string | number | null; name?: string; children?: ReactNode }) {
  const { openConference } = useShellLinks();
  const text = children ?? "Conference page";
  if (conference === undefined || conference === null) return <span>{text}</span>;
  return (
    <button
      type="button"
      className="link"
      title={name ? `View ${name} conference` : "View conference"}
      onClick={(e: MouseEvent) => {
        e.stopPropagation();
        openConference(conference);
      }}
    >
      {text}
    </button>
  );
}

const PREVIEW_DELAY_MS = 280;
const HIDE_DELAY_MS = 120;

function PreviewCard({ playerId, anchor, onEnter, onLeave }: { playerId: number; anchor: Element; onEnter: () => void; onLeave: () => void }) {
  const version = useVersion();
  const [profile, setProfile] = useState<PlayerProfile | null>(null);
  const [failed, setFailed] = useState(false);
  const [pos, setPos] = useState<{ left: number; top: number } | null>(null);
  const card = useRef<HTMLDivElement>(null);

  useEffect(() => {
    let live = true;
    // One request per player while the save stays as it is: the client shares the answer (and
    // forgets a failure, so the next preview asks again).
    api()
      .playerProfile({ playerId })
      .then(
        (p) => live && setProfile(p),
        () => live && setFailed(true),
      );
    return () => {
      live = false;
    };
  }, [playerId, version]);

  useLayoutEffect(() => {
    const el = card.current;
    if (!el) return;
    const margin = 12;
    const { box, viewWidth, viewHeight } = measure(anchor);
    const h = el.offsetHeight;
    let top = box.bottom + 6;
    if (top + h > viewHeight - margin) top = box.top - 6 - h;
    const left = Math.min(Math.max(margin, box.left), viewWidth - el.offsetWidth - margin);
    setPos({ left, top: Math.max(margin, top) });
  }, [anchor, profile, failed]);

  const pitcher = profile ? isPitcher(profile.position) : false;
  const last = profile?.seasons[profile.seasons.length - 1];
  return createPortal(
    <div ref={card} className="preview-card" style={pos ?? { visibility: "hidden" }} onMouseEnter={onEnter} onMouseLeave={onLeave}>
      {!profile && !failed && <p className="muted">Loading player…</p>}
      {failed && <p className="muted">Profile unavailable. Click the name to try again.</p>}
      {profile && (
        <>
          <div className="top">
            <Portrait seed={playerSeed(profile)} colors={profile.program?.colors} school={profile.program?.school} year={classYear(profile.class)} size={60} />
            <div>
              <strong>
                {profile.first_name} {profile.last_name}
              </strong>
              <div className="muted">{profile.program?.school ?? "No program"}</div>
              <div className="faint">
                {profile.playing ?? profile.position} · {profile.class} · B/T {profile.bats}/{profile.throws}
              </div>
              <div className="row">
                <span className="faint">Overall</span> <RatingChip value={profile.ovr} />
                <span className="faint">Potential</span> <GradeChip grade={profile.potential} />
              </div>
            </div>
          </div>
          {profile.ratings && (
            <div className="ratings">
              {profile.ratings.map((r, i) => (
                <span key={i} className="row" style={{ gap: 3 }}>
                  <span className="faint">{ratingLabel(profile.position, i)}</span>
                  <RatingChip value={r} />
                </span>
              ))}
            </div>
          )}
          {last && (
            <div style={{ marginTop: 8 }}>
              <div className="eyebrow">{last.year} season</div>
              {pitcher && last.pitching ? (
                <span className="num">
                  {last.pitching.w}–{last.pitching.l} · ERA {runsPerNine(last.pitching.er, last.pitching.outs)} · IP {inningsFromOuts(last.pitching.outs)} · SO{" "}
                  {last.pitching.so}
                </span>
              ) : last.batting ? (
                <span className="num">
                  AVG {rate(last.batting.h, last.batting.ab)} · HR {last.batting.hr} · RBI {last.batting.rbi} · SB {last.batting.sb}
                </span>
              ) : null}
            </div>
          )}
          <div className="foot">
            {[profile.hometown, profile.home_state].filter(Boolean).join(", ")}
            {profile.status && profile.status !== "rostered" && profile.status !== "incoming" ? ` · ${profile.status}` : ""}
            <div>Click name for full profile</div>
          </div>
        </>
      )}
    </div>,
    document.body,
  );
}

// A player's name: a click opens the player page; resting on it opens a preview card.
export function PlayerLink({ playerId, children, preview = true }: { playerId: number; children: ReactNode; preview?: boolean }) {
  const { openPlayer, previews = true } = useShellLinks();
  const [anchor, setAnchor] = useState<Element | null>(null);
  const button = useRef<HTMLButtonElement>(null);
  const showTimer = useRef<number | undefined>(undefined);
  const hideTimer = useRef<number | undefined>(undefined);

  const scheduleShow = () => {
    if (!preview || !previews) return;
    window.clearTimeout(hideTimer.current);
    window.clearTimeout(showTimer.current);
    showTimer.current = window.setTimeout(() => button.current && setAnchor(button.current), PREVIEW_DELAY_MS);
  };
  const scheduleHide = () => {
    window.clearTimeout(showTimer.current);
    hideTimer.current = window.setTimeout(() => setAnchor(null), HIDE_DELAY_MS);
  };

  useEffect(() => {
    if (!anchor) return;
    const close = () => setAnchor(null);
    const onKey = (e: KeyboardEvent) => e.key === "Escape" && close();
    window.addEventListener("scroll", close, true);
    window.addEventListener("resize", close);
    window.addEventListener(UI_SCALE_EVENT, close);
    window.addEventListener("keydown", onKey);
    return () => {
      window.removeEventListener("scroll", close, true);
      window.removeEventListener("resize", close);
      window.removeEventListener(UI_SCALE_EVENT, close);
      window.removeEventListener("keydown", onKey);
    };
  }, [anchor]);

  useEffect(
    () => () => {
      window.clearTimeout(showTimer.current);
      window.clearTimeout(hideTimer.current);
    },
    [],
  );

  return (
    <>
      <button
        ref={button}
        type="button"
        className="link"
        onMouseEnter={scheduleShow}
        onMouseLeave={scheduleHide}
        onFocus={scheduleShow}
        onBlur={scheduleHide}
        onClick={(e) => {
          e.stopPropagation();
          setAnchor(null);
          openPlayer(playerId);
        }}
      >
        <LinkText>{children}</LinkText>
      </button>
      {anchor && <PreviewCard playerId={playerId} anchor={anchor} onEnter={() => window.clearTimeout(hideTimer.current)} onLeave={scheduleHide} />}
    </>
  );
}

// Every achievement in the order answered, unlocked ones with a medal and their date.
import { api } from "../../api/client";
import type { Achievement } from "../../api/types";
import { Modal } from "../../components/Modal";
import { ErrorText, Skeleton } from "../../components/States";
import { Meter } from "../../components/Tiles";
import { useLoad } from "../../components/useLoad";
import { mediumDate } from "../../format/format";

export function AchievementsDialog({ onClose }: { onClose: () => void }) {
  const list = useLoad<Achievement[]>(() => api().achievements(), []);
  const all = list.data ?? [];
  const unlocked = all.filter((a) => a.unlocked !== null).length;
  return (
    <Modal label="Achievements" onClose={onClose} className="achievements-dialog">
      <h2 className="title">
        Achievements{list.data && ` ${unlocked} of ${all.length}`}
      </h2>
      {list.error !== undefined && <ErrorText error={list.error} />}
      {!list.data && list.error === undefined && <Skeleton rows={6} />}
      {list.data && (
        <>
          <Meter label="Unlocked" value={unlocked} max={all.length} />
          <ul className="achievement-list">
            {all.map((a) => (
              <li key={a.id} className={a.unlocked !== null ? "unlocked" : undefined}>
                <span className="achievement-icon" aria-hidden="true">
                  {a.unlocked !== null ? "\u{1F3C5}" : "\u2713"}
                </span>
                <span>
                  <strong>{a.name}</strong>
                  <span className="muted">{a.description}</span>
                </span>
                <span className="faint">{a.unlocked !== null ? mediumDate(a.unlocked) : ""}</span>
              </li>
            ))}
          </ul>
        </>
      )}
    </Modal>
  );
}

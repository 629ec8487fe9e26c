// Every achievement in the order answered, unlocked ones with a medal and their date.
import { api } from "../../shared/api/client";
import type { Achievement } from "../../shared/api/saveAnswers";
import { Modal } from "../../shared/widgets/Modal";
import { ErrorText, Skeleton } from "../../shared/widgets/States";
import { Meter } from "../../shared/widgets/Tiles";
import { useLoad } from "../../shared/api/useLoad";
import { mediumDate } from "../../shared/format/format";

export function AchievementsDialog({ onClose }: { onClose: () => void }) {
  const list = useLoad<Achievement[]>(() => api().achievements(), []);
  const all = list.data ?? [];
  const unlocked = all.filter((a) => a.unlocked !== null).length;
  return (
    <Modal label="Achievements" onClose={onClose} className="achievements-dialog">
      <h2 className="title">Achievements{list.data && ` ${unlocked} of ${all.length}`}</h2>
      {list.error !== undefined && <ErrorText error={list.error} />}
      {!list.data && list.error === undefined && <Skeleton rows={6} />}
      {list.data && (
        <>
          <Meter label="Unlocked" value={unlocked} max={all.length} />
          <ul className="achievement-list">
            {all.map((a) => (
              <li key={a.id} className={a.unlocked !== null ? "unlocked" : "locked"}>
                {/* A locked one's check mark is drawn faint, an outline of what is still to earn. */}
                <span className="achievement-icon" aria-hidden="true" title={a.unlocked !== null ? undefined : "Locked"}>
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

// The program strip at the top of a program's history: its mountain in compact cards, shown only
// when it has faces; a failed read shows nothing.
import { api } from "../../shared/api/client";
import { useLoad } from "../../shared/api/useLoad";
import { useVersion } from "../../shared/game/gameContext";
import { CompactFace } from "./MountainCards";
import { mountainSlots } from "./rushmoreText";
import "./rushmore.css";

export function ProgramStrip({ programId, school }: { programId: number; school: string }) {
  const version = useVersion();
  const mountain = useLoad(() => api().rushmore({ scope: { kind: "program", id: programId } }), [programId, version]);
  if (!mountain.data || mountain.data.faces.length === 0) return null;
  return (
    <section className="program-strip">
      <h3>{school} · Mount Rushmore</h3>
      <div className="mountain-faces">
        {mountainSlots(mountain.data.faces).map((face, i) => (
          <CompactFace key={face?.player_id ?? `vacant-${i}`} face={face} rank={i + 1} />
        ))}
      </div>
    </section>
  );
}

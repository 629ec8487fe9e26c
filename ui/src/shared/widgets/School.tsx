import type { CSSProperties, ReactNode } from "react";
import type { Colors } from "../api/programAnswers";
import { useShellLinks } from "../game/shellLinks";
import { schoolTheme } from "../theme/teamTheme";

// The five team variables of a school as an inline style, or nothing without colours.
export function schoolStyle(colors: Colors | null | undefined): CSSProperties | undefined {
  return schoolTheme(colors) as CSSProperties | undefined;
}

// A program id turned into its school's theme through the shell's school list.
export function useSchoolStyle(programId: number | null | undefined): CSSProperties | undefined {
  const { schools } = useShellLinks();
  return schoolStyle(programId === null || programId === undefined ? undefined : schools.get(programId)?.colors);
}

// An element that carries one school's colours for its contents only.
export function SchoolScope({ colors, children, className }: { colors: Colors | null | undefined; children: ReactNode; className?: string }) {
  return (
    <div className={className} style={schoolStyle(colors)}>
      {children}
    </div>
  );
}

// A school band: the school's colour with a darker shade on the right and a rule in its mark.
export function SchoolBand({ colors, children }: { colors: Colors | null | undefined; children: ReactNode }) {
  return (
    <SchoolScope colors={colors} className="school-band">
      {children}
    </SchoolScope>
  );
}

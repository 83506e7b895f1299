import { useEffect, useState } from "react";

/** A flag that lowers itself again, as the tick on a copy button does. */
export function useBriefFlag(milliseconds: number) {
  const [raised, setRaised] = useState(false);
  useEffect(() => {
    if (!raised) return undefined;
    const timer = setTimeout(() => setRaised(false), milliseconds);
    return () => clearTimeout(timer);
  }, [raised, milliseconds]);
  return [raised, () => setRaised(true)] as const;
}

import { useEffect, useState } from "react";
import { ignore } from "../bridge/errors";

/**
 * The answer to a question for the program: undefined until it arrives, and after a failure.
 * A new `ask` (keep it stable with `useCallback`) asks again; an answer to an earlier one is never shown.
 */
export function useAnswer<Answer>(
  ask: () => Promise<Answer>,
): Answer | undefined {
  const [answered, setAnswered] = useState<{
    ask: typeof ask;
    answer: Answer;
  }>();
  useEffect(() => {
    let wanted = true;
    ask().then((answer) => wanted && setAnswered({ ask, answer }), ignore);
    return () => {
      wanted = false;
    };
  }, [ask]);
  return answered?.ask === ask ? answered.answer : undefined;
}

# The back of a promissory note: the guarantors (P1IMP_P1IMP, the last note sent to the front).
caption "Nota Promissória - Verso" number=CODi
page size=A4 orientation=portrait margin=15
font family="Liberation Sans" size=10

detail height=80
box x=0 y=0 w=180 h=75 pen=0.4
text "AVALISTA(S) DA NOTA PROMISSÓRIA Nº {CODi}" x=5 y=4 w=170 h=6 size=12 bold
text "Nome: {A16}" x=5 y=16 w=170 h=5
text "CPF/CNPJ: {A17}" x=5 y=22 w=170 h=5
line x=95 y=32 w=80 h=0 pen=0.3
text "Nome: {A18}" x=5 y=42 w=170 h=5
text "CPF/CNPJ: {A19}" x=5 y=48 w=170 h=5
line x=95 y=58 w=80 h=0 pen=0.3

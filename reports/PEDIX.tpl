# The order print: one row per item line of IMPEDI_PEDIDO, the header repeated.
caption "Orçamento / Pedido" number=Codigo
page size=A4 orientation=portrait margin=10
font family="Liberation Sans" size=9
pageHeader height=40
text "{NOME}" x=0 y=0 w=190 h=6 size=12 bold
text "{END}" x=0 y=6 w=190 h=4
text "{FONE}" x=0 y=10 w=190 h=4
text "{CIDADE}" x=0 y=14 w=190 h=4
text "{PP} Nr. {Codigo}   Data: {A3}" x=0 y=20 w=190 h=5 bold
text "{A10} {A1}  {A4}" x=0 y=26 w=190 h=4
text "{A9}  {A11}  {A12}  {A13}  {A14}" x=0 y=30 w=190 h=4
line x=0 y=36 w=190 h=0 pen=0.3
detail height=5
field P1 x=0 y=0 w=15 h=5
field P2 x=16 y=0 w=22 h=5
field P3 x=39 y=0 w=95 h=5
field P4 x=135 y=0 w=10 h=5
field P6 x=146 y=0 w=20 h=5 align=right
field P7 x=168 y=0 w=22 h=5 align=right
reportFooter height=20
text "Total produtos: {A39}  Desconto: {A42}  Acréscimo: {A44}  Total: {A45}" x=0 y=2 w=190 h=5 bold align=right
text "Cond. pgto: {A15}  Vendedor: {A18}  Obs.: {A36}" x=0 y=8 w=190 h=5
text "IPI: {IP}" x=0 y=14 w=190 h=5

CREATE TABLE tabDIYTable4 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F118 varchar(30) NULL,
	F119 nvarchar(50) NULL,
	F120 nvarchar(20) NULL
)

Create CLUSTERED Index tabDIYTable4_ID on tabDIYTable4(ID,iOrd)

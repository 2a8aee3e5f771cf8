CREATE TABLE tabDIYTable12 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F183 nvarchar(20) NULL,
	F184 bit NULL
)

Create CLUSTERED Index tabDIYTable12_ID on tabDIYTable12(ID,iOrd)

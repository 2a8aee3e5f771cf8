CREATE TABLE tabDIYTable115 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	RepID int NOT NULL,
	FillDate datetime NOT NULL,
	ModifyDate datetime NOT NULL,
	DeptID int NOT NULL,
	OperID int NOT NULL,
	sDesc varchar(100) NULL,
	bIsFinish char(1) NOT NULL,
	bLocked char(1) NOT NULL,
	bCanViewWhenNoFinished char(1) NOT NULL,
	OperID2 int NOT NULL,
	dUpdate2 datetime NULL,
	F772 varchar(30) NULL,
	F773 nvarchar(100) NULL,
	F774 datetime NULL,
	F775 ntext NULL,
	F776 nvarchar(50) NULL,
	F777 ntext NULL
)

Create CLUSTERED Index tabDIYTable115_ID on tabDIYTable115(ID)
Create NONCLUSTERED Index I_tabDIYTable115_FVR on tabDIYTable115(bIsFinish ASC,bCanViewWhenNoFinished ASC,RepID ASC )
